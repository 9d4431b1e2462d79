/*
 * Shows the player's accepted and struck words in two lists, fetched through the words callback,
 * and takes selected words back through the takeBack callback. Selecting in one list clears the
 * other, so only one word is chosen at a time. Take Back is enabled only while either list has a
 * selection. After a successful take-back, refill fetches both lists afresh and turns the button
 * off.
 */
#include "ui/qt/game/own_words_dialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {

// Replaces the list's items with the words in order, converting each from UTF-8.
void fill(QListWidget* list, const std::vector<std::string>& words) {
    list->clear();
    for (const std::string& word : words) list->addItem(QString::fromStdString(word));
}

}  // namespace

OwnWordsDialog::OwnWordsDialog(QWidget* parent, std::function<OwnWordsScreen()> words,
                               std::function<bool(const std::string&)> takeBack)
    : QDialog(parent),
      words_(std::move(words)),
      takeBackWord_(std::move(takeBack)),
      accepted_(new QListWidget(this)),
      struck_(new QListWidget(this)),
      takeBack_(new QPushButton(tr("&Take Back"), this)) {
    setObjectName("ownWords");
    setWindowTitle(tr("My words"));
    accepted_->setObjectName("accepted");
    struck_->setObjectName("struck");
    auto* layout = new QGridLayout(this);
    auto* acceptedTitle = new QLabel(tr("Words I added to the dictionary:"), this);
    auto* struckTitle = new QLabel(tr("Words never offered:"), this);
    acceptedTitle->setBuddy(accepted_);
    struckTitle->setBuddy(struck_);
    layout->addWidget(acceptedTitle, 0, 0);
    layout->addWidget(struckTitle, 0, 1);
    layout->addWidget(accepted_, 1, 0);
    layout->addWidget(struck_, 1, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // ActionRole puts Take Back in the button box beside Close without making it close the dialog.
    buttons->addButton(takeBack_, QDialogButtonBox::ActionRole);
    layout->addWidget(buttons, 2, 0, 1, 2);
    // The Close button reports rejected, which rejects the dialog.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(takeBack_, &QPushButton::clicked, this, &OwnWordsDialog::takeBackChosen);
    // One word chosen at a time, in either list.
    for (QListWidget* list : {accepted_, struck_})
        connect(list, &QListWidget::itemSelectionChanged, this, [this, list] {
            // Clearing the other list fires its own itemSelectionChanged; that handler finds its
            // list empty and leaves this one alone.
            QListWidget* other = list == accepted_ ? struck_ : accepted_;
            if (!list->selectedItems().isEmpty()) other->clearSelection();
            // Recomputed from both lists, so the button stays on if either still has a selection.
            takeBack_->setEnabled(!accepted_->selectedItems().isEmpty() || !struck_->selectedItems().isEmpty());
        });
    // Filled at construction so the lists are current when the dialog opens.
    refill();
}

void OwnWordsDialog::refill() {
    const OwnWordsScreen words = words_();
    fill(accepted_, words.accepted);
    fill(struck_, words.struck);
    // The lists were just refilled with nothing selected, so there is nothing to take back.
    takeBack_->setEnabled(false);
}

void OwnWordsDialog::takeBackChosen() {
    // Stops at the first word the callback refuses and then does not refill, leaving the lists as
    // shown; refill happens only when every selected word was taken back.
    for (QListWidget* list : {accepted_, struck_})
        for (const QListWidgetItem* item : list->selectedItems())
            if (!takeBackWord_(item->text().toStdString())) return;
    refill();
}
