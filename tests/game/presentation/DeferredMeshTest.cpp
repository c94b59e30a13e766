// A mesh made on a worker thread reaches its renderer on the frame its object first moves, and
// never before, however early the worker is done; a move before the worker is done waits for it.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "engine/core/GameObject.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "game/presentation/DeferredMesh.hpp"
#include "tests/support/EngineFixture.hpp"

namespace glumo::game {
namespace {

std::shared_ptr<const Mesh> Named(const char* name) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = name;
    return mesh;
}

TEST(DeferredMesh, TheMeshArrivesOnTheFrameItsObjectFirstMovesAndNeverBefore) {
    struct Case {
        const char* what;
        int workerMilliseconds;  // how long the worker takes over its mesh
        int framesBeforeTheMove;
    };
    for (const Case c :
         {Case{"done long before the move", 0, 30}, Case{"still at work at the move", 80, 1}}) {
        SCOPED_TRACE(c.what);
        testing::EngineFixture f;
        DeferredMesh::Worker worker = DeferredMesh::MakeAside({[ms = c.workerMilliseconds] {
            std::this_thread::sleep_for(std::chrono::milliseconds(ms));
            return Named("spare");
        }});
        MeshRenderer* renderer = nullptr;
        DeferredMesh* deferred = nullptr;
        f.Build([&](Scene& scene) {
            GameObject& object = scene.CreateObject("segment");
            object.transform().localPosition = {0.0f, 0.0f, -2000.0f};
            renderer = object.AddComponent<MeshRenderer>(nullptr, nullptr);
            deferred = object.AddComponent<DeferredMesh>();
            deferred->target = renderer;
            deferred->mesh = worker.meshes[0];
            deferred->worker = worker.thread;
        });
        worker = {};
        if (c.workerMilliseconds == 0) deferred->mesh.wait();
        f.Step(c.framesBeforeTheMove);
        EXPECT_EQ(renderer->mesh(), nullptr) << "given before the object moved";

        renderer->gameObject().transform().localPosition = {0.0f, 0.0f, 150.0f};
        f.Step();
        ASSERT_NE(renderer->mesh(), nullptr);
        EXPECT_EQ(renderer->mesh()->name, "spare");
        EXPECT_FALSE(deferred->enabled()) << "it stops looking once it has handed the mesh over";
    }
}

}  // namespace
}  // namespace glumo::game
