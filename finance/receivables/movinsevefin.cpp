#include "finance/receivables/movinsevefin.h"

#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "business/sql_meu.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/busca_codigo.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/texto/numeros.h"
#include "ui_movinsevefin.h"

TmovInsEveFin::TmovInsEveFin(QWidget* dono) : TForm(dono) {
  Ui::TmovInsEveFin ui;
  ui.setupUi(this);
  eCodEve = ui.eCodEve;
  eEve = ui.eEve;
  mMotEve = ui.mMotEve;
  eValCli = ui.eValCli;
  eValFor = ui.eValFor;
  eRep = ui.eRep;
  eDatLanEve = ui.eDatLanEve;
  BitBtn3 = ui.BitBtn3;
  BitBtn4 = ui.BitBtn4;
  eDatLanEve->setInputMask(QStringLiteral("99/99/9999;_"));
  connect(eCodEve, &QLineEdit::textChanged, this, [this] { MostrarEvento(); });
  connect(BitBtn3, &QPushButton::clicked, this, [this] { BitBtn3Click(); });
  connect(BitBtn4, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
  eValCli->installEventFilter(this);
  eValFor->installEventFilter(this);
  OnShow = [this](TForm&) {
    eRep->setText(DurCon);
    eDatLanEve->setText(Relogio::Hoje().toString(QStringLiteral("dd/MM/yyyy")));
  };
}

void TmovInsEveFin::MostrarEvento() {
  if (eCodEve->text().trimmed().isEmpty()) {
    eEve->clear();
    return;
  }
  BuscarDescricaoCodigo(QStringLiteral("EveFin"), QStringLiteral("cod"), eCodEve, QStringLiteral("Eve"));
}

// The rental receipts form keeps the events of the instalment it works on;
// a kind already there is refused (only the kinds the office repeats by
// mistake: rent and the owner's fees).
void TmovInsEveFin::ConferirEventoRepetido(const char* tabela) {
  TForm* recibos = nullptr;
  for (TForm* f : FormulariosDaAplicacao())
    if (QLatin1String(f->metaObject()->className()).endsWith(QLatin1String("TmovRecPag"))) recibos = f;
  TDataSet* eventos = recibos ? recibos->findChild<TDataSet*>(QLatin1String(tabela)) : nullptr;
  if (!eventos || !eventos->Active()) return;
  const int codigo = eCodEve->text().trimmed().toInt();
  for (int linha = eventos->RecNo(); linha >= 1 && linha <= eventos->RecordCount(); ++linha) {
    if (eventos->ValorNaLinha(linha, eventos->FieldByName(QStringLiteral("CodEveFin"))).toInt() != codigo) continue;
    ExibirMensagem(QStringLiteral("Não pode inserir"), QStringLiteral("Evento já existe nesta parcela"), 4, 1);
    eCodEve->setFocus();
    return;
  }
}

bool TmovInsEveFin::eventFilter(QObject* alvo, QEvent* evento) {
  if (evento->type() == QEvent::FocusOut) {
    const QString codigo = eCodEve->text().trimmed();
    if (alvo == eValCli && codigo == QLatin1String("10")) ConferirEventoRepetido("tMovEveFinRec");
    if (alvo == eValFor && (codigo == QLatin1String("10") || codigo == QLatin1String("45")))
      ConferirEventoRepetido("tMovEveFinPag");
  }
  return TForm::eventFilter(alvo, evento);
}

void TmovInsEveFin::BitBtn3Click() {
  const QString parcelas = eRep->text().trimmed();
  bool inteiro = false;
  const int quantas = parcelas.toInt(&inteiro);
  if (!inteiro || quantas <= 0) {
    ExibirMensagem(QStringLiteral("Parcelas do Evento não informado ou informado incorretamente"),
                   QStringLiteral("Não pode continuar"), 1, 1);
    eRep->setFocus();
    return;
  }
  if (!DurCon.trimmed().isEmpty() && quantas > DurCon.trimmed().toInt()) {
    ExibirMensagem(QStringLiteral("Parcelas do Evento excedem Contrato"), QStringLiteral("Não pode continuar"), 1, 1);
    eRep->setFocus();
    return;
  }
  const QString codigo = eCodEve->text().trimmed();
  if (codigo.isEmpty() ||
      InteiroEm(ExecutarMeu(QStringLiteral("select count(*) from evefin where cod = $1"), {ConverterInteiro(codigo)}),
                0, 0) == 0) {
    ExibirMensagem(QStringLiteral("Evento Não Cadastrado"), QStringLiteral("Favor Informar Outro Evento"), 1, 1);
    eEve->setFocus();
    return;
  }
  if (ConverterMoeda(eValCli->text()) == Decimal() && ConverterMoeda(eValFor->text()) == Decimal()) {
    ExibirMensagem(QStringLiteral("Valores Zerados"), QStringLiteral("Informar Algum Valor Para Que o Evento seja Válido"),
                   1, 1);
    eValCli->setFocus();
    return;
  }
  SetModalResult(mrOk);
}

EventoFinanceiro TmovInsEveFin::EventoDigitado() const {
  EventoFinanceiro e;
  e.CodEveFin = ConverterInteiro(eCodEve->text());
  e.MotEve = mMotEve->toPlainText();
  e.ValCli = ConverterMoeda(eValCli->text());
  e.ValFor = ConverterMoeda(eValFor->text());
  e.Parcelas = ConverterInteiro(eRep->text());
  e.DatLan = eDatLanEve->text();
  return e;
}
