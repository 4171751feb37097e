/*
 * Looks for ConPop under the canvas first and then in the whole scene; a missing node, a missing
 * component or an inactive parent all count as not shown, and unfound text nodes read as "".
 */
#include "shell/dialog_report.h"

#include "engine/scene.h"
#include "shell/con_pop.h"

nlohmann::json DescribeDialogue(eng::Scene* scene) {
    eng::Node* n = scene ? scene->canvas().FindDescendant("ConPop") : nullptr;
    if (!n && scene) n = scene->Find("ConPop");
    ConPop* pop = n ? n->Get<ConPop>() : nullptr;
    if (!pop || !n->active_in_hierarchy()) return {{"shown", false}};
    auto text = [](const eng::Node* t) { return t ? t->text : std::string(); };
    return {{"shown", true},
            {"sort", pop->sort},
            {"speaker", text(pop->title_txt)},
            {"line", text(pop->content_txt)},
            {"advance", pop->advance_shown()}};
}
