#include "foundation/ui/radiogroup.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

#include "foundation/ui/grupo_opcoes.h"

TRadioGroup::TRadioGroup(QWidget* pai) : QGroupBox(pai), grupo_(new QButtonGroup(this)) {
  CompactarGrupoOpcoes(*this, *new QGridLayout(this));
}

void TRadioGroup::SetItems(const QStringList& itens) {
  itens_ = itens;
  Montar();
}

void TRadioGroup::SetColumns(int n) {
  colunas_ = qMax(1, n);
  Montar();
}

void TRadioGroup::Montar() {
  const int escolhido = ItemIndex();
  for (QRadioButton* b : botoes_) delete b;
  botoes_.clear();
  auto* grade = static_cast<QGridLayout*>(layout());
  const int porColuna = qMax(1, (int(itens_.size()) + colunas_ - 1) / colunas_);
  for (int i = 0; i < itens_.size(); ++i) {
    auto* b = new QRadioButton(itens_[i], this);
    grupo_->addButton(b, i);
    grade->addWidget(b, i % porColuna, i / porColuna);
    b->show();   // at once, also when the group is already on screen
    botoes_.push_back(b);
  }
  CaberGrupoOpcoes(*this);
  SetItemIndex(escolhido);
}

int TRadioGroup::ItemIndex() const {
  for (size_t i = 0; i < botoes_.size(); ++i)
    if (botoes_[i]->isChecked()) return int(i);
  return -1;
}

void TRadioGroup::SetItemIndex(int indice) {
  // An exclusive group cannot uncheck its last button: lift it meanwhile.
  grupo_->setExclusive(false);
  for (size_t i = 0; i < botoes_.size(); ++i) botoes_[i]->setChecked(int(i) == indice);
  grupo_->setExclusive(true);
}

QRadioButton* TRadioGroup::Botao(int indice) const {
  return indice >= 0 && size_t(indice) < botoes_.size() ? botoes_[size_t(indice)] : nullptr;
}
