#pragma once
// A dialog service for the launcher's tests: records every message box and
// answers OK; the launcher asks nothing else.
#include <QList>
#include <QtGlobal>
#include <memory>

#include "common/dialogs.h"

class RecordingDialogs : public kova::DialogService {
public:
    // Installs a new recorder as the dialog service and returns it.
    static RecordingDialogs *install()
    {
        auto service = std::make_unique<RecordingDialogs>();
        RecordingDialogs *raw = service.get();
        kova::installDialogService(std::move(service));
        return raw;
    }

    kova::Answer messageBox(const kova::MessageBoxRequest &request) override
    {
        boxes.append(request);
        return kova::Answer::Ok;
    }
    std::optional<QString> inputBox(const kova::InputBoxRequest &) override
    {
        qFatal("the launcher asks for no input");
        return std::nullopt;
    }
    void beep() override { ++beeps; }
    kova::PrintDestination printSetup(const kova::PrintSetupRequest &) override
    {
        qFatal("the launcher prints nothing");
        return kova::PrintDestination::Cancelled;
    }
    QString openFile(const QString &, const QString &) override
    {
        qFatal("the launcher opens no file");
        return {};
    }

    QList<kova::MessageBoxRequest> boxes;
    int beeps = 0;
};
