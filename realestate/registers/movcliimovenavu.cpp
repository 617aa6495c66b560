#include "realestate/registers/movcliimovenavu.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "business/sql_meu.h"
#include "foundation/erros.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/geral/transacao.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/texto/numeros.h"
#include "realestate/common/imobiliaria.h"
#include "realestate/registers/linhas_proprietarios.h"
#include "realestate/registers/proprietarios_imovel.h"
#include "ui_movcliimovenavu.h"

namespace {
const QString kSomaClientesNaoFecha = QStringLiteral("A Porcentagem de direito do imóvel");
}  // namespace

tMovCliImoVenAvu::tMovCliImoVenAvu(QWidget* dono) : TForm(dono) {
  Ui::tMovCliImoVenAvu ui;
  ui.setupUi(this);
  eDesImo = ui.eDesImo, eDatAss = ui.eDatAss, ePreAlu = ui.ePreAlu, eTemAdm = ui.eTemAdm, lPreAlu = ui.lPreAlu;
  bConfirmar = ui.bConfirmar, bCancelar = ui.bCancelar;
  linhas = new LinhasProprietarios(ui.sbLista, QStringLiteral("Cli"), QStringLiteral("cliente"), false);
  connect(bConfirmar, &QPushButton::clicked, this, [this] { ConfirmarClick(); });
  connect(bCancelar, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
  PrepararFormulario(*this);
  eDatAss->setText(Relogio::Hoje().toString(QStringLiteral("dd/MM/yyyy")));
  linhas->Inserir();
}

void tMovCliImoVenAvu::OcultarValorMensal() {
  lPreAlu->hide();
  ePreAlu->hide();
  ePreAlu->clear();
}

// The shares are whole numbers (any other reads 0); with the customer owners
// already recorded they make 100.
bool tMovCliImoVenAvu::Validar() {
  Decimal total;
  for (QWidget* l : linhas->Linhas()) total += Decimal(ConverterInteiro(linhas->Porcentagem(l)->text()));
  if (total + PartesRegistradas(QStringLiteral("cliimo"), CodImo) != Decimal(100)) {
    ExibirMensagem(kSomaClientesNaoFecha, QStringLiteral("Necessário que seja um total de 100%"), 1, 1);
    return false;
  }
  return linhas->Linhas().size() < 2 || VerificarCodigosRepetidos(linhas->Codigos(), QStringLiteral("Fornecedor"));
}

void tMovCliImoVenAvu::ConfirmarClick() {
  if (!Validar()) return;
  ConfirmarGravacaoProprietarios(*this, true, [this] { Gravar(); });
}

// The contract and every row in one transaction, the shares summed again
// under the property's lock.
void tMovCliImoVenAvu::Gravar() {
  TransacaoGuarda t;
  Decimal total;
  for (QWidget* l : linhas->Linhas()) total += Decimal(ConverterInteiro(linhas->Porcentagem(l)->text()));
  if (total + PartesRegistradas(QStringLiteral("cliimo"), CodImo, true) != Decimal(100))
    throw tMeuErro(kSomaClientesNaoFecha + QStringLiteral(" não somou 100%"));
  GravarContratoAdministracao({CodImo, vTipAdm, eDatAss->text(), ConverterMoeda(ePreAlu->text()),
                               ConverterInteiro(eTemAdm->text())});
  for (QWidget* l : linhas->Linhas())
    ExecutarMeu(QStringLiteral("insert into cliimo (codimo, codcli, pordir) values ($1, $2, $3)"),
                {CodImo, ConverterInteiro(linhas->Codigo(l)->text()), ConverterInteiro(linhas->Porcentagem(l)->text())});
  t.Confirmar();
}
