// Linked with one game library taken whole and that library's own dependencies: the link fails
// when any of its code calls into a library it may not use.
int main() {
    return 0;
}
