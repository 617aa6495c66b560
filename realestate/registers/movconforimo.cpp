#include "realestate/registers/movconforimo.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include "business/sql_meu.h"
#include "foundation/datas/datas.h"
#include "foundation/erros.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/geral/transacao.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/texto/numeros.h"
#include "foundation/ui/digitacao.h"
#include "realestate/common/imobiliaria.h"
#include "realestate/registers/linhas_proprietarios.h"
#include "realestate/registers/proprietarios_imovel.h"
#include "ui_movconforimo.h"

namespace {
const QString kSomaNaoFecha = QStringLiteral("A Porcentagem de direito dos imóveis não somou 100%");
}  // namespace

tMovConForImo::tMovConForImo(QWidget* dono) : TForm(dono) {
  Ui::tMovConForImo ui;
  ui.setupUi(this);
  VigiarDigitacao(*this);   // typed into plain boxes, written only when confirmed
  eDesImo = ui.eDesImo, eDatAss = ui.eDatAss, ePreAlu = ui.ePreAlu, eTemAdm = ui.eTemAdm, eDiaRep = ui.eDiaRep;
  gbLista = ui.gbLista, pCon = ui.pCon, bConfirmar = ui.bConfirmar, bCancelar = ui.bCancelar;
  linhas = new LinhasProprietarios(ui.sbLista, QStringLiteral("For"), QStringLiteral("forneced"), true);
  connect(bConfirmar, &QPushButton::clicked, this, [this] { ConfirmarClick(); });
  connect(bCancelar, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
  PrepararFormulario(*this);
  linhas->Inserir();
  DefinirModo(true);
}

void tMovConForImo::DefinirModo(bool proprietarios) {
  InsCon = proprietarios;
  pCon->setVisible(proprietarios);
  if (proprietarios) {
    eDatAss->setText(Relogio::Hoje().toString(QStringLiteral("dd/MM/yyyy")));
    return;
  }
  setWindowTitle(QStringLiteral("Cadastro de Angariadores"));
  gbLista->setTitle(QStringLiteral("Dados do Angariador "));
}

// Each share above 0, all of them with the recorded ones making 100, no
// supplier twice, a valid contract date for owners.
bool tMovConForImo::Validar() {
  Decimal novas;
  for (QWidget* l : linhas->Linhas()) {
    const Decimal parte = Decimal::DeDouble(ConverterReal(linhas->Porcentagem(l)->text()));
    if (ArredondarValor(parte) <= Decimal()) {
      ExibirMensagem(QStringLiteral("Porcentagem Incorreta"),
                     QStringLiteral("Para ser Proprietário a porcentagem de direitos deve ser maior que 0(zero)"), 4, 1);
      linhas->Porcentagem(l)->setFocus();
      return false;
    }
    novas += parte;
  }
  const QString tabela = InsCon ? QStringLiteral("forimo") : QStringLiteral("angimo");
  if (novas + PartesRegistradas(tabela, CodImo) != Decimal(100)) {
    ExibirMensagem(kSomaNaoFecha, QStringLiteral("Necessário que seja um total de 100%"), 1, 1);
    return false;
  }
  if (linhas->Linhas().size() >= 2 &&
      !VerificarCodigosRepetidos(linhas->Codigos(), QStringLiteral("Fornecedor(Proprietário)")))
    return false;
  if (InsCon && !ValidarData(eDatAss->text())) {
    ExibirMensagem(QStringLiteral("Não pode confirmar"), QStringLiteral(" Data de contrato incorreta"), 1, 1);
    eDatAss->setFocus();
    return false;
  }
  return true;
}

void tMovConForImo::ConfirmarClick() {
  if (!Validar()) return;
  ConfirmarGravacaoProprietarios(*this, InsCon, [this] { Gravar(); });
}

// Every row and the contract in one transaction; the shares are summed
// again under the property's lock, so that rows another workstation added
// since the check cannot take the total past 100.
void tMovConForImo::Gravar() {
  TransacaoGuarda t;
  const QString tabela = InsCon ? QStringLiteral("forimo") : QStringLiteral("angimo");
  Decimal novas;
  for (QWidget* l : linhas->Linhas()) novas += Decimal::DeDouble(ConverterReal(linhas->Porcentagem(l)->text()));
  if (novas + PartesRegistradas(tabela, CodImo, true) != Decimal(100)) throw tMeuErro(kSomaNaoFecha);
  for (QWidget* l : linhas->Linhas()) {
    const int fornecedor = ConverterInteiro(linhas->Codigo(l)->text());
    const QVariant parte = QVariant::fromValue(Decimal::DeDouble(ConverterReal(linhas->Porcentagem(l)->text())));
    if (InsCon)
      ExecutarMeu(QStringLiteral("insert into forimo (codimo, codfor, pordir, socconpar) values ($1, $2, $3, $4)"),
                  {CodImo, fornecedor, parte, linhas->Campo(l, QStringLiteral("eSocConPar"))->text().trimmed()});
    else
      ExecutarMeu(QStringLiteral("insert into angimo (codimo, codfor, porang) values ($1, $2, $3)"),
                  {CodImo, fornecedor, parte});
  }
  if (InsCon)
    GravarContratoAdministracao({CodImo, vTipAdm, eDatAss->text(), ConverterMoeda(ePreAlu->text()),
                                 ConverterInteiro(eTemAdm->text())});
  t.Confirmar();
}
