#pragma once

/// The ways from the lower layers up to screens and scenes that they cannot name. The application installs one;
/// without it the requests lead nowhere.
class Navigator {
public:
    virtual ~Navigator() = default;

    static Navigator& current();
    /// Null takes it away again.
    static void install(Navigator* navigator);

    /// Above everything in the running scene, if there is one.
    virtual void openRateScreen() {}
    /// On the running scene.
    virtual void openConsentView() {}
    /// Fades over to a new cave scene. The caller has saved the state and blocked touches.
    virtual void enterCaveScene() {}
};
