#include "foundation/ui/dbradiogroup.h"

#include <QGridLayout>
#include <QRadioButton>

#include "foundation/db/dataset.h"
#include "foundation/ui/grupo_opcoes.h"

namespace {
// A button whose click goes through the group, so that it can be refused.
class BotaoDoGrupo : public QRadioButton {
public:
  BotaoDoGrupo(const QString& texto, TDBRadioGroup* grupo, int indice)
      : QRadioButton(texto, grupo), grupo_(grupo), indice_(indice) {
    setAutoExclusive(false);
  }

protected:
  void nextCheckState() override {
    if (!isChecked()) grupo_->Escolher(indice_);
  }

private:
  TDBRadioGroup* grupo_;
  int indice_;
};
}  // namespace

TDBRadioGroup::TDBRadioGroup(QWidget* pai) : QGroupBox(pai), TControleDeCampo(this) {
  CompactarGrupoOpcoes(*this, *new QGridLayout(this));
  link_->OnDataChange = [this] { Mostrar(); };
  link_->OnUpdateData = [this] { Field()->SetAsString(Valor(ItemIndex())); };
}

void TDBRadioGroup::SetItems(const QStringList& itens) {
  itens_ = itens;
  Montar();
}

void TDBRadioGroup::SetColumns(int n) {
  colunas_ = qMax(1, n);
  Montar();
}

void TDBRadioGroup::Montar() {
  for (QAbstractButton* b : botoes_) delete b;
  botoes_.clear();
  auto* grade = static_cast<QGridLayout*>(layout());
  const int porColuna = (int(itens_.size()) + colunas_ - 1) / colunas_;
  for (int i = 0; i < itens_.size(); ++i) {
    auto* b = new BotaoDoGrupo(itens_[i], this, i);
    grade->addWidget(b, i % porColuna, i / porColuna);
    b->show();   // at once, also when the group is already on screen
    botoes_.push_back(b);
  }
  CaberGrupoOpcoes(*this);
  Mostrar();
}

int TDBRadioGroup::ItemIndex() const {
  for (size_t i = 0; i < botoes_.size(); ++i)
    if (botoes_[i]->isChecked()) return int(i);
  return -1;
}

QString TDBRadioGroup::Valor(int indice) const {
  if (indice < 0 || indice >= itens_.size()) return {};
  return indice < Values.size() ? Values[indice] : itens_[indice];
}

QAbstractButton* TDBRadioGroup::Botao(int indice) const {
  return indice >= 0 && size_t(indice) < botoes_.size() ? botoes_[size_t(indice)] : nullptr;
}

void TDBRadioGroup::Mostrar() {
  const TField* f = Field();
  int indice = -1;
  if (f && !f->IsNull())
    for (int i = 0; i < itens_.size() && indice < 0; ++i)
      if (Valor(i) == f->AsString()) indice = i;
  for (size_t i = 0; i < botoes_.size(); ++i) botoes_[i]->setChecked(int(i) == indice);
}

bool TDBRadioGroup::Escolher(int indice) {
  if (!link_->Edit()) return false;
  for (size_t i = 0; i < botoes_.size(); ++i) botoes_[i]->setChecked(int(i) == indice);
  link_->GravarAgora();
  return true;
}
