/*
 * Exercises the service locator through its public entry point with small local interfaces and
 * classes, then with the game's real storage declaration. A test adds its module first and
 * resolves afterwards, since the module list closes at the first lookup. Results are judged by the
 * returned objects, by how often a constructor ran and by how many log lines contain a text. The
 * recurring theme is that an answer, good or bad, sticks to the interface for the rest of the
 * process state.
 */
#include "services/service_resolver.h"

#include <gtest/gtest.h>

#include "engine/bridge/games_platform.h"
#include "engine/log_base.h"
#include "services/google_play_games_storage_service.h"

namespace ashvale {
namespace {

class IFoo {
  public:
    // Makes the type polymorphic, which casting from it back to the implementing class needs.
    virtual ~IFoo() = default;
};
class IBar {
  public:
    virtual ~IBar() = default;
};
class IQux {
  public:
    virtual ~IQux() = default;
};

// Counts FooBar constructions; the fixture sets it back to 0 for each test.
int created = 0;

class FooBar : public IFoo, public IBar, public IExternalService {
  public:
    FooBar() { ++created; }
    std::string Name() const override { return "FooBar"; }
};
class Exploding : public IQux, public IExternalService {
  public:
    // Stands for a service whose construction fails; the text is looked for in the log.
    Exploding() { throw std::runtime_error("no device"); }
    std::string Name() const override { return "Exploding"; }
};
// Never declared as a definition, so it can only be reached through QuxResolver.
class Qux : public IQux, public IExternalService {
  public:
    std::string Name() const override { return "Qux"; }
};

struct ResolverTest : ::testing::Test {
    std::vector<engine::LogLine> logs;
    int listener =
        engine::Log::AddListener([this](const engine::LogLine& l) { logs.push_back(l); });
    ResolverTest() { created = 0; }
    ~ResolverTest() override { engine::Log::RemoveListener(listener); }

    // Counts matching lines, not occurrences: a text found twice in one line adds 1.
    int LinesWith(const std::string& text) const {
        int n = 0;
        for (auto& l : logs)
            if (l.message.find(text) != std::string::npos) ++n;
        return n;
    }
    // Call before the first lookup of a test; afterwards ServiceModules::Add throws.
    static void AddModule(std::vector<ServiceDefinitionAttribute> defs,
                          std::vector<ServiceResolverAttribute> resolvers = {}) {
        ServiceModules::Add({"test", std::move(defs), std::move(resolvers)});
    }
};

TEST_F(ResolverTest, DomainsSelectDeclarationsAndTheAnswerIsKeptPerInterface) {
    using D = ServiceDefinitionAttribute;
    AddModule({D::Of<FooBar, IFoo>("alpha"), D::Of<FooBar, IBar>("alpha")});
    auto& r = ServiceResolver::Default();

    std::shared_ptr<IFoo> foo;
    EXPECT_TRUE(r.TryGetService(foo, "alpha"));
    ASSERT_TRUE(foo);
    // Keyed by interface alone: another domain gets the same answer.
    std::shared_ptr<IFoo> again;
    // No definition exists for "beta"; the answer comes from the cache filled by the request for
    // "alpha".
    EXPECT_TRUE(r.TryGetService(again, "beta"));
    EXPECT_EQ(again, foo);

    // One instance per implementation, shared by every interface it serves.
    std::shared_ptr<IBar> bar;
    EXPECT_TRUE(r.TryGetService(bar, "alpha"));
    // The two interface pointers may hold different addresses within one object, so both are cast
    // to the full class before comparing.
    EXPECT_EQ(dynamic_cast<FooBar*>(bar.get()), dynamic_cast<FooBar*>(foo.get()));
    EXPECT_EQ(created, 1);
}

TEST_F(ResolverTest, AFailureBeforeTheDefaultDomainIsSetIsRememberedWithOneLogLine) {
    AddModule({ServiceDefinitionAttribute::Of<FooBar, IFoo>("alpha")});
    auto& r = ServiceResolver::Default();
    std::shared_ptr<IFoo> foo;
    // No default domain is set yet, so the request goes out with an empty one and the "alpha"
    // definition does not match.
    EXPECT_FALSE(r.TryGetService(foo));
    EXPECT_FALSE(foo);
    EXPECT_EQ(LinesWith("[SERVICE] 未找到服务, Type=ashvale::(anonymous namespace)::IFoo, Domain="),
              1);

    r.SetDefaultDomain("alpha");
    EXPECT_FALSE(r.TryGetService(foo));
    // Even naming the right domain no longer helps once the interface is marked as failed.
    EXPECT_FALSE(r.TryGetService(foo, "alpha"));
    EXPECT_EQ(LinesWith("未找到服务"), 1) << "the failure cache answers without a new line";
    // Shows that the class was never constructed, not merely that it was withheld.
    EXPECT_EQ(created, 0);
}

TEST_F(ResolverTest, AnUndomainedDeclarationMatchesOnlyAnEmptyDomain) {
    AddModule({ServiceDefinitionAttribute::Of<FooBar, IFoo>("")});
    auto& r = ServiceResolver::Default();
    r.SetDefaultDomain("alpha");
    std::shared_ptr<IFoo> foo;
    // The default "alpha" is filled in for the missing domain, and the definition declared with ""
    // does not match it.
    EXPECT_FALSE(r.TryGetService(foo));
    EXPECT_EQ(LinesWith("Domain=alpha"), 1);
}

TEST_F(ResolverTest, AThrowingConstructorIsLoggedOnceAndRememberedAsMissing) {
    AddModule({ServiceDefinitionAttribute::Of<Exploding, IQux>("alpha")});
    auto& r = ServiceResolver::Default();
    std::shared_ptr<IQux> qux;
    EXPECT_FALSE(r.TryGetService(qux, "alpha"));
    EXPECT_FALSE(r.TryGetService(qux, "alpha"));
    // The first request logs two lines, the constructor's error and the not-found line; the second
    // stops at the remembered failure and logs nothing.
    EXPECT_EQ(LinesWith("no device"), 1);
    EXPECT_EQ(LinesWith("未找到服务"), 1);
}

class QuxResolver : public ServiceResolverBase {
  public:
    bool TryGetServiceObject(std::type_index type, const std::string&, std::string_view,
                             std::shared_ptr<IExternalService>& service) override {
        // Declines everything but IQux. It ignores the domain and makes a new object for each
        // request, as it keeps no cache.
        if (type != typeid(IQux)) return false;
        service = std::make_shared<Qux>();
        return true;
    }
};

TEST_F(ResolverTest, DeclaredResolversAreAskedAfterTheDefaultAndBrokenOnesSkipped) {
    AddModule(
        {}, {{"Broken",
              []() -> std::unique_ptr<IServiceResolver> { throw std::runtime_error("bad ctor"); }},
             {"QuxResolver", [] { return std::make_unique<QuxResolver>(); }}});
    std::shared_ptr<IQux> qux;
    // The default resolver has no IQux definition and misses, the broken resolver was dropped
    // while the list was built, and QuxResolver answers.
    EXPECT_TRUE(ServiceResolver::Default().TryGetService(qux, "anything"));
    // The null check turns a failed lookup into a failed comparison instead of a crash.
    EXPECT_EQ(qux ? dynamic_cast<IExternalService*>(qux.get())->Name() : "", "Qux");
    EXPECT_EQ(LinesWith("Broken"), 1);
}

// A platform that accepts each request and never calls back, enough for tests that only construct
// the storage service.
struct NullGames : engine::IGamesPlatform {
    bool IsAuthenticated() const override { return false; }
    void Authenticate(engine::SignInInteractivity,
                      std::function<void(engine::SignInStatus)>) override {}
    void SignOut() override {}
    void OpenWithAutomaticConflictResolution(
        const std::string&, engine::DataSource, engine::ConflictResolutionStrategy,
        std::function<void(engine::SavedGameRequestStatus, engine::SavedGameMetadata)>) override {}
    void ReadBinaryData(
        const engine::SavedGameMetadata&,
        std::function<void(engine::SavedGameRequestStatus, std::vector<std::uint8_t>)>) override {}
    void CommitUpdate(
        const engine::SavedGameMetadata&, const std::string&, std::vector<std::uint8_t>,
        std::function<void(engine::SavedGameRequestStatus, engine::SavedGameMetadata)>) override {}
};

TEST_F(ResolverTest, TheCloudStorageIsFoundOnlyUnderItsOwnDomain) {
    engine::GamesPlatform::SetClientFactory(
        [](const engine::GamesClientConfiguration&) { return std::make_shared<NullGames>(); });
    auto& r = ServiceResolver::Default();
    r.SetDefaultDomain("quillmarsh");
    std::shared_ptr<IStorageService> storage;
    // Storage is declared under "corvenant-games", so the default "quillmarsh" finds nothing and
    // the failure is stored.
    EXPECT_FALSE(r.TryGetService(storage));
    // The failure is kept for the interface, whatever domain asks next.
    EXPECT_FALSE(r.TryGetService(storage, "corvenant-games"));
}

TEST_F(ResolverTest, TheCloudStorageAndItsSignInAreOneObject) {
    engine::GamesPlatform::SetClientFactory([](const engine::GamesClientConfiguration& c) {
        // Checks that the service asks for saved games when it sets up the platform client.
        EXPECT_TRUE(c.enableSavedGames);
        return std::make_shared<NullGames>();
    });
    auto& r = ServiceResolver::Default();
    r.SetDefaultDomain("quillmarsh");
    std::shared_ptr<IStorageService> storage;
    // Works here because the correct domain is named in the very first request for this interface.
    ASSERT_TRUE(r.TryGetService(storage, "corvenant-games"));
    // Sign-in has no definition of its own, so callers reach it by casting the storage object.
    EXPECT_NE(dynamic_cast<IAuthenticatedService*>(storage.get()), nullptr);
    EXPECT_TRUE(engine::GamesPlatform::Instance());
}

}  // namespace
}  // namespace ashvale
