/*
 * Puts the example scenes' classes into the type registry under fixed string names: five
 * components and two records.
 */
#include "services/examples/ExamplesTypes.h"

#include "platform/data/Data.h"
#include "services/examples/Bootstrap.h"
#include "services/examples/ItemList.h"
#include "services/examples/MySimpleAdController.h"
#include "services/examples/TestAd.h"
#include "services/examples/UIItem.h"
#include "services/examples/UIManager.h"

void RegisterExamplesTypes(engine::TypeRegistry& registry) {
    registry.Component<Orvik::Ads::ScenarioExample::MySimpleAdController>("MySimpleAdController");
    using namespace Orvik::Examples;
    registry.Component<Bootstrap>("Bootstrap");
    registry.Component<TestAd>("TestAd");
    registry.Component<UIItem>("UIItem");
    registry.Component<UIManager>("Orvik.Examples.UIManager");
    // The list entries are plain structs with VisitFields, not components, so they go in as
    // records.
    registry.Record<DataItem>("DataItem");
    registry.Record<OnlyNameDataItem>("OnlyNameDataItem");
}
