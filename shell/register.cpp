/*
 * Ties the shell's behaviour classes, and two from core, to the text names that scene layouts use
 * for them. One function makes a plain series of registry calls and creates no behaviour itself,
 * so it has to run before a layout that uses these names is loaded.
 */
#include "shell/register.h"

#include "engine/behaviour_registry.h"
#include "shell/android_manager.h"
#include "shell/effect_loader.h"
#include "shell/exit_popup.h"
#include "shell/message_pop.h"
#include "shell/message_widgets.h"
#include "shell/popup_frames.h"
#include "shell/rotate_icon.h"
#include "shell/scene_music.h"
#include "core/popup_stack.h"
#include "core/scene_touch_button.h"
#include "shell/settings_env.h"
#include "shell/settings_slide.h"
#include "shell/settings_translate.h"
#include "shell/ui_manager.h"

void RegisterShellBehaviours() {
    // The string, not the C++ type, is what a layout has to match: renaming a class is harmless
    // while its string stays the same.
    eng::BehaviourRegistry::Register<UIManager>("UIManager");
    eng::BehaviourRegistry::Register<EffectLoader>("EffectLoader");
    eng::BehaviourRegistry::Register<SceneTouchButton>("SceneTouchButton");
    eng::BehaviourRegistry::Register<RotateIcon>("RotateIcon");
    eng::BehaviourRegistry::Register<CtrMomentMessagePop>("CtrMomentMessagePop");
    eng::BehaviourRegistry::Register<CtrWarnStrip>("CtrWarnStrip");
    // The base class of PopupFrame; a node given this name joins the popup stack without the
    // scale-in. RegisterDialogueBehaviours registers this name too, next to ConPop and
    // CtrVoicePop, which are not in this list.
    eng::BehaviourRegistry::Register<StackedPopup>("StackedPopup");
    eng::BehaviourRegistry::Register<PopupFrame>("PopupFrame");
    eng::BehaviourRegistry::Register<Env>("Env");
    eng::BehaviourRegistry::Register<Slide>("Slide");
    eng::BehaviourRegistry::Register<TranslatedText>("TranslatedText");
    eng::BehaviourRegistry::Register<CtrExit>("CtrExit");
    eng::BehaviourRegistry::Register<AndroidManager>("AndroidManager");
    eng::BehaviourRegistry::Register<CtrMessage>("CtrMessage");
    eng::BehaviourRegistry::Register<CtrCheckPop>("CtrCheckPop");
    eng::BehaviourRegistry::Register<explPop>("explPop");
    eng::BehaviourRegistry::Register<CtrUpText>("CtrUpText");
    eng::BehaviourRegistry::Register<UpText>("UpText");
    eng::BehaviourRegistry::Register<AttackPointText>("AttackPointText");
    eng::BehaviourRegistry::Register<CtrAppearEffect>("CtrAppearEffect");
    eng::BehaviourRegistry::Register<CtrMoney>("CtrMoney");
    eng::BehaviourRegistry::Register<plus_rubi>("plus_rubi");
    eng::BehaviourRegistry::Register<CtrAddFunction>("CtrAddFunction");
    // This one reads its tune from the name of its node.
    eng::BehaviourRegistry::Register<SceneMusic>("SceneMusic");
}
