#include "sales/reports/relcomdatrec.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "foundation/datas/datas.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/edit_find.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/geral/validacao_datas.h"
#include "foundation/mensagem.h"
#include "reports/engine/relatorio_padrao.h"
#include "sales/reports/frame/quadro_relatorio.h"
#include "sales/reports/relcomdatrec_impressao.h"
#include "ui_relcomdatrec.h"

trelComDatRec::trelComDatRec(QWidget* dono) : TForm(dono) {
  q = CriarConsultaRelatorio(this, QStringLiteral("q"));
  qPag = CriarConsultaRelatorio(this, QStringLiteral("qPag"));
  Ui::trelComDatRec ui;
  ui.setupUi(this);
  eDatRecIni = ui.eDatRecIni, eDatRecFin = ui.eDatRecFin, eDatVenIni = ui.eDatVenIni, eDatVenFin = ui.eDatVenFin;
  eCodVen = ui.eCodVen, eDatIniExt = ui.eDatIniExt, eSalIniExt = ui.eSalIniExt, eCodFor = ui.eCodFor;
  cbVisPag = ui.cbVisPag, cbOrd = ui.cbOrd, bImp = ui.bImp;
  // The main seller's lines carry the customer's legal name, the auxiliary
  // sellers' lines the trade name; the same where clause fills both parts,
  // every column it names standing in each.
  sql = QStringLiteral(
      "select pedsai.cod, parrec.datpag, cliente.raz, parrec.NumPar, parrec.datven, pedsai.valliq,\n"
      "  parrec.vlrpag as ValPag, vendedor.ven, vendedor.cod as codven, pedsai.porcom, 'P' as tip\n"
      "from ParRec\n"
      "left join receber on receber.cod = parrec.codrec\n"
      "left join cliente on cliente.cod = receber.codcli\n"
      "left join pedsai on pedsai.cod = receber.codped\n"
      "left join vendedor on vendedor.cod = pedsai.codven\n"
      "/*w*/\n"
      "union\n"
      "select pedsai.cod, parrec.datpag, cliente.fan, parrec.NumPar, parrec.datven, pedsai.valliq,\n"
      "  parrec.vlrpag as ValPag, vendedor.ven, vendedor.cod as codven, venven.porcom, 'A' as tip\n"
      "from ParRec\n"
      "left join receber on receber.cod = parrec.codrec\n"
      "left join cliente on cliente.cod = receber.codcli\n"
      "left join pedsai on pedsai.cod = receber.codped\n"
      "join venven on venven.codpedsai = pedsai.cod\n"
      "left join vendedor on vendedor.cod = venven.codven\n"
      "/*w*/\n"
      "/*o*/");
  sqlPag = ConsultaPagamentosVendedor();
  eCodVen->OnChange = [this](tEditFind&) { LerVendedor(); };
  connect(bImp, &QPushButton::clicked, this, [this] { bImpClick(); });
  PrepararFormulario(*this);
  cbOrd->setCurrentIndex(0);
  LerVendedor();
}

void trelComDatRec::LerVendedor() {
  vendedor_ = LerDadosExtratoVendedor(eCodVen->Text());
  MostrarDadosExtratoVendedor(vendedor_, eDatIniExt, eSalIniExt, eCodFor);
}

void trelComDatRec::bImpClick() {
  const bool recebimento = ValidarIntervaloDatas(eDatRecIni, eDatRecFin, true);
  const bool vencimento = ValidarIntervaloDatas(eDatVenIni, eDatVenFin, true);
  if (recebimento && vencimento) {
    ExibirMensagem(QStringLiteral("Não foi possível consultar"),
                   QStringLiteral("Informe ou data de recebimento ou data de vencimento, não pode usar as duas ao "
                                  "mesmo tempo"),
                   4, 1);
    return;
  }
  if (!recebimento && !vencimento) {
    ExibirMensagem(QStringLiteral("Não foi possível consultar"),
                   QStringLiteral("Informe ou data de recebimento ou data de vencimento"), 4, 1);
    return;
  }
  porRecebimento_ = recebimento;
  inicio_ = ConverterData((recebimento ? eDatRecIni : eDatVenIni)->text());
  fim_ = ConverterData((recebimento ? eDatRecFin : eDatVenFin)->text());
  LerVendedor();
  visPag_ = vendedor_.achou && vendedor_.temFornecedor && porRecebimento_ && cbVisPag->isChecked();
  datIni_ = vendedor_.inicio.isValid() ? vendedor_.inicio : inicio_;
  if (visPag_) AbrirPagamentos();
  else qPag->Close();
  ExecutarImpressaoQuadro(*this, relatorio_, [this] { ImprimeSof(); });
}

// The payments to the seller's supplier record from the statement start to
// the end of the receipt range.
void trelComDatRec::AbrirPagamentos() {
  CondicoesRelatorio c;
  c.Condicao(QStringLiteral("and ParPag.DatPag>=") + c.Valor(datIni_));
  c.Condicao(QStringLiteral("and ParPag.DatPag<=") + c.Valor(fim_));
  c.Condicao(QStringLiteral("and ParPag.Pag=1"));
  c.Condicao(QStringLiteral("and Pagar.CodFor=") + c.Valor(vendedor_.fornecedor));
  AbrirConsultaQuadro(qPag, sqlPag, c, QStringLiteral("order by datpag, parpag.cod"));
}

void trelComDatRec::AbrirRecebimentos() {
  CondicoesRelatorio c;
  if (porRecebimento_) c.Condicao(QStringLiteral("and parrec.pag=1"));
  if (!eCodVen->Text().trimmed().isEmpty()) {
    bool ok = false;
    const int codigo = eCodVen->Text().trimmed().toInt(&ok);
    c.Condicao(ok ? QStringLiteral("and vendedor.cod=") + c.Valor(codigo) : QStringLiteral("and false"));
  }
  if (porRecebimento_) c.Periodo(QStringLiteral("parrec.datpag"), datIni_, fim_);
  else c.Periodo(QStringLiteral("parrec.datven"), inicio_, fim_);
  // Sellers of one name stay apart; lines of one key keep a fixed order.
  static const char* const kChaves[] = {"datpag", "datven", "raz"};
  const int escolha = std::clamp(cbOrd->currentIndex(), 0, 2);
  AbrirConsultaQuadro(q, sql, c,
                      QStringLiteral("order by ven, codven\n, ") + QLatin1String(kChaves[escolha]) +
                          QStringLiteral(", cod, NumPar, tip"));
}

void trelComDatRec::ImprimeSof() {
  AbrirRecebimentos();
  ImpressaoComissaoRecebimento impressao(*relatorio_, *q, visPag_ ? qPag : nullptr);
  impressao.titulo = windowTitle();
  impressao.periodo = (porRecebimento_ ? QStringLiteral("Data de recebimento de: ")
                                       : QStringLiteral("Data de vencimento de: ")) +
                      inicio_.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" até ") +
                      fim_.toString(QStringLiteral("dd/MM/yyyy"));
  impressao.inicioRecebimento = inicio_;
  impressao.saldoInicial = vendedor_.saldo;
  impressao.Imprimir();
}
