// The lines of a consignment movement: entered through the item dialog and
// checked against the party's open balance (a return must match pieces
// still out, an exit respects the day limit and the stock), deleted with
// their stored quantity back into both stocks.
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include "business/estoque_itens.h"
#include "business/quadro.h"
#include "business/sql_meu.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/permissoes.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/formato_n.h"
#include "foundation/texto/numeros.h"
#include "foundation/ui/dbgrid.h"
#include "foundation/ui/editbarr.h"
#include "sales/documents/cadvencon.h"
#include "sales/documents/movvencon.h"
#include "sales/documents/registro_consignado.h"
#include "sales/documents/validacao_consignado.h"
#include "sales/documents/visultcom.h"
#include "sales/order/itementry/movinspro.h"

namespace {

QString CelulaItemConsignado(const QTableWidget* g, int l, int c) {
  const QTableWidgetItem* i = g->item(l, c);
  return i ? i->text().trimmed() : QString();
}

// The product columns of the dialog's quantity grid with a quantity.
struct ColunaConsignado {
  int codMer = 0;
  QString codTam;
  Decimal qua;
};

std::vector<ColunaConsignado> ColunasConsignado(const TmovInsPro& d) {
  std::vector<ColunaConsignado> colunas;
  for (int c = 0; c < d.sgQua->columnCount(); ++c) {
    const Decimal qua = ConverterMoeda(CelulaItemConsignado(d.sgQua, 2, c));
    const int codMer = CelulaItemConsignado(d.sgQua, 0, c).toInt();
    if (codMer > 0 && qua > Decimal()) colunas.push_back({codMer, CelulaItemConsignado(d.sgQua, 1, c), qua});
  }
  return colunas;
}

// The engine's movement and product lists read again, as they stand now.
void RelerMotor(MotorConsignado& m) {
  m.ConsultarPedidos();
  m.ConsultarItens();
}

}  // namespace

// The engine lists the party's pending movements when its party is not the
// movement's; this listing marks nothing in use.
void tcadVenCon::CarregarMotor() {
  if (!MotorPronto() || motor_->eCodCli->text().trimmed() == Campo("CodCli")) return;
  ExibirMensagem(QStringLiteral("Aguarde"), QStringLiteral("O sistema está montando o acerto"), 4, 0);
  motor_->DefinirModo(VenCon);
  motor_->CriarObjetoCodCliFor();
  motor_->Motor.vAceCon = false;
  motor_->eCodCli->setText(Campo("CodCli"));
  motor_->eCodCat->setText(Campo("CodCat"));
  motor_->Motor.eCodCli = Campo("CodCli");
  motor_->Motor.eCodCat = Campo("CodCat");
  RelerMotor(motor_->Motor);
  FecharMensagem();
}

QString tcadVenCon::ValidarPasso(TmovInsPro& d, const RegraValidacaoConsignado& regra) {
  const std::vector<ColunaConsignado> colunas = ColunasConsignado(d);
  motor_->eTotRet->clear();
  for (const ColunaConsignado& c : colunas) {
    const QString erro = ValidarItemAcerto(motor_->Motor, regra, c.codMer, c.codTam, c.qua,
                                           ConverterMoeda(d.eVal->text()), d.eCodMer->text().trimmed());
    if (erro.isEmpty()) continue;
    if (d.sgQua->columnCount() > 1) motor_->eCodCli->clear();
    return erro;
  }
  return {};
}

// An exit of a customer's movement may not take more than the estimated
// stock; a product without a stock row passes.
RecusaConsignado tcadVenCon::EstoqueDoPasso(TmovInsPro& d, bool bloquear) {
  if (!VenCon || Campo("EntSai") != QLatin1String("S") || Direito("VenEstNeg", true)) return {};
  std::vector<std::pair<int, Decimal>> produtos;
  for (const ColunaConsignado& c : ColunasConsignado(d)) produtos.emplace_back(c.codMer, c.qua);
  return EstoqueInsuficienteConsignado(produtos, bloquear);
}

QString tcadVenCon::EstoqueInsuficiente(TmovInsPro& d) {
  const RecusaConsignado recusa = EstoqueDoPasso(d, false);
  if (recusa.Vazia()) return {};
  ExibirMensagem(recusa.cabecalho, recusa.texto, 1, 1);
  return QStringLiteral("SemMensagem");
}

// The pass's checks once more inside the write's transaction, on the
// party's movements and the stock rows as the locks hold them: a return of
// the same pieces or an exit of the same stock written at another
// workstation while the dialog was open refuses with the window's text.
RecusaConsignado tcadVenCon::DecidirSobBloqueio(TmovInsPro& d, const RegraValidacaoConsignado& regra) {
  RelerMotor(motor_->Motor);
  RecusaConsignado recusa;
  if (const QString erro = ValidarPasso(d, regra); !erro.isEmpty())
    recusa = {QStringLiteral("Erro ao inserir item"), erro};
  else
    recusa = EstoqueDoPasso(d, true);
  recusa.repetir = true;
  return recusa;
}

int tcadVenCon::GravarPasso(TmovInsPro& d, const RegraValidacaoConsignado& regra, QString& erro) {
  const Decimal valor = ConverterMoeda(d.eVal->text());
  if (valor <= Decimal()) {
    erro = QStringLiteral("Produto com valor menor ou igual a zero");
    return 0;
  }
  QString codigos, quantidades;
  for (const ColunaConsignado& c : ColunasConsignado(d)) {
    codigos += QString::number(c.codMer) + u'\t';
    quantidades += c.qua.TextoSimples() + u'\t';
  }
  UltimaMensagemErro.clear();
  const QString aliIcm = d.tMer && d.tMer->Active() && d.tMer->FindField(QStringLiteral("AliIcm"))
                             ? d.tMer->FieldByName(QStringLiteral("AliIcm"))->AsString()
                             : QString();
  RecusaConsignado recusa;
  const int cod = InserirLinhasConsignado(CodigoAtual(), [&] { return DecidirSobBloqueio(d, regra); }, [&] {
    return InserirItemMercadoria(QStringLiteral("VenCon"), CodigoAtual(), true, codigos, quantidades,
                                 valor.TextoSimples(), d.eValTotDes->text(), d.eValCus->text(), d.ePorCom->text(),
                                 aliIcm, d.mDesIte->toPlainText(), QString());
  }, recusa);
  if (!recusa.Vazia()) {
    // Told once the transaction has closed; a refused movement ends the
    // entry, a refused line lets the next pass begin.
    ExibirMensagem(recusa.cabecalho, recusa.texto, 1, 1);
    erro = QStringLiteral("SemMensagem");
    return recusa.repetir ? 0 : -1;
  }
  if (!cod) erro = UltimaMensagemErro;
  return cod;
}

void tcadVenCon::BitBtn1Click() {
  if (!p->Active() || !CodigoAtual()) return;
  if (!Guardas(MudancaConsignado::InserirItem)) return;
  if (p->Editando()) p->Post();
  sgIte->setFocus();
  if (Direito("SolNumTab", true)) {
    if (SolTab() != 1) return;
  } else {
    NumTab = QString::number(TabelaPrecoPadrao);
    PorRea = Decimal();
  }
  if (!MotorPronto() || !CriarFormulario(dialogo_)) return;
  TmovInsPro& d = *dialogo_;
  PrepararDialogoItem(d, false);
  for (QWidget* w : std::initializer_list<QWidget*>{d.ePorCom, d.lPorCom, d.eValCus, d.lValCus, d.pInsImpIcm,
                                                     d.pInsImpIpi})
    w->setVisible(false);
  d.eCodMer->Latencia = vLatLei;
  d.TipMov = VenCon ? QStringLiteral("CadPedSai") : QStringLiteral("CadPedEnt");
  d.lVal->setText(VenCon ? QStringLiteral("Vlr Venda:") : QStringLiteral("Vlr Compra:"));
  if (Retorno() && VerificarPermissao(QStringLiteral("VisSal"), QStringLiteral("cadVenCon"))) AbrirJanelaSaldo();
  const RegraValidacaoConsignado regra{Campo("EntSai"), Direito("SemLim"), LimDiaVenCon, LimPorVenCon,
                                       Relogio::Agora().date()};
  for (;;) {
    CarregarMotor();
    if (!LivreDeAcerto()) break;
    d.eQua->setText(QStringLiteral("1"));
    d.mDesIte->clear();
    d.NumTab = NumTab;
    d.PorRea = PorRea;
    if (d.ShowModal() != mrOk) break;
    if (!LivreDeAcerto()) break;
    QString erro = ValidarPasso(d, regra);
    if (erro.isEmpty()) erro = EstoqueInsuficiente(d);
    if (p->Editando()) p->Post();
    const int nova = erro.isEmpty() ? GravarPasso(d, regra, erro) : 0;
    if (nova < 0) break;
    if (!nova) {
      RelerMotor(motor_->Motor);
      if (erro != QLatin1String("SemMensagem"))
        ExibirMensagem(QStringLiteral("Erro ao inserir item"), erro, 1, 1);
      continue;
    }
    Recarregar(nova);
    refSaldo_.clear();
  }
  delete saldo_;
  delete dialogo_;
  SomarItems();
}

bool tcadVenCon::LivreDeAcerto() {
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select coalesce(acecon, 0) from vencon where cod = $1"), {CodigoAtual()});
  if (r.Linhas() == 0 || InteiroEm(r, 0, 0) != 1) return true;
  ExibirMensagem(QStringLiteral("Não pode Alterar"),
                 QStringLiteral(" Acerto de Consignado iniciado e este movimento esta em uso no acerto"), 1, 1);
  return false;
}

// Deletes the grid row's line: an outbound line only while its pieces are
// still out, checked on the engine and again inside the deletion on the
// party's locked movements (pieces returned at another workstation
// meanwhile count); the stored quantity goes back to both stocks.
bool tcadVenCon::ExcluirLinha(int linha) {
  const int codLinha = CelulaItemConsignado(sgIte, linha, 0).toInt();
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select codmer, coalesce(qua, 0)::text, coalesce(val, 0)::text "
                                                   "from itevenco where cod = $1 and codvencon = $2"),
                                    {codLinha, CodigoAtual()});
  if (r.Linhas() == 0) {
    ExibirMensagem(QStringLiteral("Erro nos dados"), QStringLiteral("Favor re-indexar os arquivos"), 1, 1);
    return false;
  }
  if (!Saida()) return ExcluirItemConsignado(CodigoAtual(), codLinha);
  CarregarMotor();
  if (!motor_) return false;
  const auto conferir = [&]() -> RecusaConsignado {
    const QString erro = ValidarExclusaoItemAcerto(
        motor_->Motor, Campo("EntSai"), TextoEm(r, 0, 0).toInt(), Decimal::LerSimples(r.Texto(0, 1)).value_or(Decimal()),
        Decimal::LerSimples(r.Texto(0, 2)).value_or(Decimal()));
    if (erro.isEmpty()) return {};
    return {QStringLiteral("Erro ao Excluir"), erro};
  };
  if (const RecusaConsignado recusa = conferir(); !recusa.Vazia()) {
    ExibirMensagem(recusa.cabecalho, recusa.texto, 1, 1);
    return false;
  }
  return ExcluirItemConsignado(CodigoAtual(), codLinha, [&] {
    RelerMotor(motor_->Motor);
    return conferir();
  });
}

// "Saldo do consignado": the engine's open rows of the reference being
// entered, beside the item dialog.
void tcadVenCon::AbrirJanelaSaldo() {
  if (!CriarFormulario(saldo_)) return;
  saldo_->SetCaption(QStringLiteral("Saldo do consignado"));
  saldo_->setWindowFlags(saldo_->windowFlags() & ~Qt::WindowSystemMenuHint);
  saldo_->gUltCom->setVisible(false);
  auto* grade = new QTableWidget(0, 5, saldo_);
  grade->setObjectName(QStringLiteral("gSaldo"));
  grade->setHorizontalHeaderLabels({QStringLiteral("Referência"), QStringLiteral("Tam"), QStringLiteral("Vlr Unit."),
                                    QStringLiteral("Saldo"), QStringLiteral("Devolvido")});
  if (saldo_->layout()) saldo_->layout()->addWidget(grade);
  refSaldo_.clear();
  saldo_->lPro->setText(QString());
  saldo_->show();
  if (!Timer2) {
    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(1000);
    connect(Timer2, &QTimer::timeout, this, [this] { Timer2Timer(); });
  }
  Timer2->start();
}

// Follows the reference of the item dialog and keeps the window beside it.
void tcadVenCon::Timer2Timer() {
  if (!saldo_ || !dialogo_) {
    if (Timer2) Timer2->stop();
    return;
  }
  TmovInsPro& d = *dialogo_;
  QWidget* foco = d.focusWidget();
  const QString ref = d.eCodMer->text().trimmed();
  if (foco && foco != d.eCodMer && ref != refSaldo_) {
    refSaldo_ = ref;
    saldo_->lPro->setText(ref);
    auto* grade = saldo_->findChild<QTableWidget*>(QStringLiteral("gSaldo"));
    const std::vector<ProdutoConsignado*> linhas = motor_ ? motor_->Motor.LinhasReferencia(ref)
                                                          : std::vector<ProdutoConsignado*>{};
    grade->setRowCount(int(linhas.size()));
    for (int l = 0; l < int(linhas.size()); ++l) {
      const ProdutoConsignado& pr = *linhas[l];
      const QStringList celulas{pr.codbar, pr.codtam, FormatoNDecimal(pr.valuni),
                                FormatoNDecimal(pr.QuaCon),
                                FormatoNDecimal(pr.QuaDev)};
      for (int c = 0; c < celulas.size(); ++c) grade->setItem(l, c, new QTableWidgetItem(celulas[c]));
    }
  }
  saldo_->setGeometry(d.geometry().right() + 1, d.geometry().top(), saldo_->width(), d.height());
}
