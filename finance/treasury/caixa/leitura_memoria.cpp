#include "finance/treasury/caixa/leitura_memoria.h"

#include "ui_leitura_memoria.h"

namespace {
// The date field's digits: the mask's separators are not part of the date.
QString DigitosDataLeitura(const QLineEdit& e) { return e.text().remove(u'/').remove(u' '); }
}  // namespace

LeituraMemoriaDialogo::LeituraMemoriaDialogo(QWidget* dono) : QDialog(dono), ui_(std::make_unique<Ui::LeituraMemoriaFiscal>()) {
  ui_->setupUi(this);
  for (QLineEdit* e : {ui_->eRedIni, ui_->eRedFin, ui_->eDatIni, ui_->eDatFin})
    connect(e, &QLineEdit::textChanged, this, &LeituraMemoriaDialogo::AtualizarBotoes);
  connect(ui_->bLeiRed, &QPushButton::clicked, this, [this] { done(PorReducao); });
  connect(ui_->bLeiDat, &QPushButton::clicked, this, [this] { done(PorData); });
  AtualizarBotoes();
}

LeituraMemoriaDialogo::~LeituraMemoriaDialogo() = default;

QString LeituraMemoriaDialogo::ReducaoInicial() const { return ui_->eRedIni->text(); }
QString LeituraMemoriaDialogo::ReducaoFinal() const { return ui_->eRedFin->text(); }
QString LeituraMemoriaDialogo::DataInicial() const { return DigitosDataLeitura(*ui_->eDatIni); }
QString LeituraMemoriaDialogo::DataFinal() const { return DigitosDataLeitura(*ui_->eDatFin); }

bool LeituraMemoriaDialogo::InteiroSemBranco(const QString& texto) {
  if (texto.isEmpty()) return false;
  for (const QChar c : texto)
    if (c.isSpace()) return false;
  bool ok = false;
  texto.toInt(&ok);
  return ok;
}

void LeituraMemoriaDialogo::AtualizarBotoes() {
  ui_->bLeiRed->setEnabled(InteiroSemBranco(ReducaoInicial()) && InteiroSemBranco(ReducaoFinal()));
  ui_->bLeiDat->setEnabled(DataInicial().size() == 6 && DataFinal().size() == 6);
}
