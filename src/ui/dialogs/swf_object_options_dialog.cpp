#include "ui/dialogs/swf_object_options_dialog.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QVBoxLayout>

#include "document/media_objects.h"

namespace glim::ui {

SwfObjectOptionsDialog::SwfObjectOptionsDialog(SwfObjectOptions& options, QWidget* parent)
    : QDialog(parent), m_Options(options) {
    setWindowTitle(kSwfObjectOptionsCaption);
    auto* layout = new QVBoxLayout(this);
    auto* group = new QGroupBox("Key Frames", this);
    auto* inner = new QVBoxLayout(group);
    m_pKeyFrames = new QCheckBox(kSwfKeyFramesForLabelsText, group);
    m_pKeyFrames->setChecked(options.keyFramePerLabel);
    m_pOverride = new QCheckBox(kSwfOverrideLabelsText, group);
    m_pOverride->setChecked(options.overrideLabels);
    m_pMapping = new QComboBox(group);
    for (const char* text : kSwfFrameMappingTexts) m_pMapping->addItem(text);
    m_pMapping->setCurrentIndex(std::clamp(options.frameMapping, 0, 2));
    auto* form = new QFormLayout;
    form->addRow("Frame mapping", m_pMapping);
    inner->addWidget(m_pKeyFrames);
    inner->addWidget(m_pOverride);
    inner->addLayout(form);
    layout->addWidget(group);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

void SwfObjectOptionsDialog::accept() {
    m_Options.keyFramePerLabel = m_pKeyFrames->isChecked();
    m_Options.overrideLabels = m_pOverride->isChecked();
    m_Options.frameMapping = m_pMapping->currentIndex();
    QDialog::accept();
}

}  // namespace glim::ui
