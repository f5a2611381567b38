#pragma once

#include "runtime/runtime.h"
#include "services/services.h"

#include <QJsonObject>
#include <functional>
#include <vector>

namespace screens {

// A screen written as data: its file (one per screen, under a data/ folder
// beside its engine, compiled in under :/data/screens/), the design read from
// it, and the engine that gives it behaviour. The picture generators read the
// same files.
struct ScreenData {
    QString name;
    QString engine; // "labelling", ...: which engine drives the screen
    QJsonObject json;
    rt::ScreenDesign design;
};

// Every data file, in name order.
const std::vector<ScreenData>& screenData();
const ScreenData* screenDataOf(const QString& name);
// What could not be read, naming the file and the key.
const QStringList& screenDataProblems();

// The texts of a JSON array of names (control or screen names).
QStringList namesOf(const QJsonValue& names);

// An engine's behaviour for one data screen.
using Engine = std::function<void(rt::ScreenSetup&, const ScreenData&, const svc::Services&)>;

// The definition of a data screen: its design with the navigation of its
// family (when it belongs to one), the engine's behaviour and the navigation's.
rt::ScreenDefinition dataScreen(const ScreenData& data, const svc::Services& services,
                                Engine engine);

} // namespace screens
