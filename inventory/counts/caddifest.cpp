#include "inventory/counts/caddifest.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include "business/estoque_itens.h"
#include "business/grade_celulas.h"
#include "business/quadro.h"
#include "business/sql_meu.h"
#include "foundation/db/dataset.h"
#include "foundation/erros.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/ini/ini.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/numeros.h"
#include "foundation/ui/dbedit.h"
#include "foundation/ui/editbarr.h"
#include "inventory/counts/diferenca_estoque.h"
#include "sales/order/itementry/formato_item.h"
#include "sales/order/itementry/movinspro.h"

const MembroDocumento& MembroDiferencaEstoque() {
  static const MembroDocumento m = [] {
    // No header value and no plan: the value control stays unbound and hidden.
    MembroDocumento d{QStringLiteral("tcadDifEst"), QStringLiteral("cadDifEst"), QStringLiteral("Diferenças de Estoque"),
                      QStringLiteral("CadDifEst"), QStringLiteral("DifEst"), QStringLiteral("difest"),
                      QStringLiteral("itedifes"), QStringLiteral("coddifest"), QStringLiteral("qua"), QString(),
                      QStringLiteral("valbru"), 18, QStringLiteral("Quant."), QString(), QString(),
                      QStringLiteral("\\ini\\ImpDifEst.ini"), nullptr,
                      {"Cod", "Dat", "EntSai", "OriBal", "Obs", "CodCat", "CodBal"}};
    d.LinhasAcessorio = false;
    d.CustoItem.clear();
    d.AreaOrdemItens = QStringLiteral("CadDifEst");
    d.OrdemPorDescricao = true;
    // No seller filter and every total shown; the date is today's, never typed.
    d.DireitosConcedidos = {QStringLiteral("VisPedOutVen"), QStringLiteral("VisValTot")};
    d.DireitosNegados = {QStringLiteral("AltDat")};
    return d;
  }();
  return m;
}

tcadDifEst::tcadDifEst(QWidget* dono) : TcadDocumento(MembroDiferencaEstoque(), dono) {
  vForQua = QStringLiteral("%6n");
  vForValUniVen = QStringLiteral("%9.2f");
  vLatLei = LatenciaLeitorConfigurada();
  // Items are deleted and entered again: there is no changing one in place.
  SpeedButton3->setEnabled(false);
  pInfPag->setVisible(false);
  for (QWidget* w : {static_cast<QWidget*>(eCodCli), static_cast<QWidget*>(eCli), static_cast<QWidget*>(eCodVen),
                     static_cast<QWidget*>(eVen)})
    w->setVisible(false);
  for (const char* rotulo : {"lCodCli", "lCodVen"})
    if (auto* l = findChild<QWidget*>(QLatin1String(rotulo))) l->setVisible(false);
  lCat->setText(QStringLiteral("Categoria:"));
  if (auto* l = findChild<QLabel*>(QStringLiteral("lObs"))) l->setText(QStringLiteral("Obs:"));
  eDat->setInputMask(QStringLiteral("99/99/9999"));
  eDat->setReadOnly(true);
  QWidget* painel = eCodCli->parentWidget();
  auto* rotulo = new QLabel(QStringLiteral("Ent/Sai:"), painel);
  rotulo->setObjectName(QStringLiteral("lEntSai"));
  rotulo->setGeometry(10, 36, 94, 22);
  eEntSai = new QLineEdit(painel);
  eEntSai->setObjectName(QStringLiteral("eEntSai"));
  eEntSai->setReadOnly(true);
  eEntSai->setGeometry(110, 36, 90, 22);
  rotulo->setBuddy(eEntSai);
  lBal = new QLabel(QStringLiteral("Bal"), painel);
  lBal->setObjectName(QStringLiteral("lBal"));
  lBal->setToolTip(QStringLiteral("Diferença de Estoque criada ao Concluir Balanço"));
  lBal->setGeometry(210, 36, 40, 22);
  lBal->setVisible(false);
  const auto& empresa = RegCli.Cadastro[EmpresaAtual];
  for (QTableWidget* g : {sgIte, sgTot}) {
    g->setColumnHidden(15, !empresa.CadMer_Tamanho);
    g->setColumnHidden(16, !empresa.CadMer_Padrao);
    g->setColumnHidden(17, !empresa.CadMer_Padrao);
  }
  if (empresa.CadMer_Padrao) {
    QFont fonte = sgIte->font();
    fonte.setPointSize(8);
    sgIte->setFont(fonte);
  }
  Pedido1->setText(QStringLiteral("Diferenças de Estoque"));
  CodPedAtu = 0;
  dspDataChange();
}

void tcadDifEst::MostrarNomesCabecalho() {
  TcadDocumento::MostrarNomesCabecalho();
  if (!eEntSai) return;   // still being built
  const QString direcao = TextoCabecalho("EntSai");
  eEntSai->setText(direcao == QLatin1String("S")   ? QStringLiteral("SAIDA")
                   : direcao == QLatin1String("E") ? QStringLiteral("ENTRADA")
                                                   : QString());
  lBal->setVisible(TextoCabecalho("OriBal") == QLatin1String("1"));
}

bool tcadDifEst::RecusarDoBalanco(const QString& titulo) {
  const int cod = CodigoAtual();
  if (!cod || !DiferencaDoBalanco(cod)) return false;
  ExibirMensagem(titulo, TextoDiferencaDoBalanco, 1, 1);
  return true;
}

// A new document: its direction first, then the header written at once
// (today, the current company); the data set inserts nothing itself.
void tcadDifEst::pBeforeInsert() {
  TcadDocumento::pBeforeInsert();
  const int direcao = ExibirMensagemBotoes(QStringLiteral("Inserindo Diferenças de Estoque"),
                                           QStringLiteral("Você quer inserir uma:"), 2, {1, 2, 3},
                                           {QStringLiteral("Saída"), QStringLiteral("Entrada"), QStringLiteral("Cancelar")});
  if (direcao != 1 && direcao != 2) throw tMeuErro(QStringLiteral("SemMensagem"));
  const int cod = CriarDiferencaEstoque(direcao == 1 ? QStringLiteral("S") : QStringLiteral("E"));
  QTimer::singleShot(0, this, [this, cod] {
    p->Refresh();
    p->Locate(QStringLiteral("cod"), cod);
    Recarregar(0);
  });
  throw tMeuErro(QStringLiteral("SemMensagem"));
}

void tcadDifEst::pBeforeEdit() {
  if (RecusarDoBalanco(QStringLiteral("Não pode alterar"))) throw tMeuErro(QStringLiteral("SemMensagem"));
  TcadDocumento::pBeforeEdit();
}

bool tcadDifEst::PodeMudarItens() { return !RecusarDoBalanco(QStringLiteral("Não pode inserir")); }

void tcadDifEst::pBeforeDelete() {
  const int cod = CodigoAtual();
  EncerrarExclusaoDoServico(cod && ExcluirDiferencaEstoque(cod), [this] {
    p->Refresh();
    Recarregar(0);
  });
}

void tcadDifEst::Recarregar(int codItem) {
  vAtuSgIte = true;
  CodPedAtu = 0;
  dspDataChange();
  const int linha = codItem ? LinhaDoItem(codItem) : -1;
  if (linha >= 0) sgIte->setCurrentCell(linha, 3);
}

void tcadDifEst::CompletarLinhaGrade(int linha) {
  // Quantities and values as "%9.2f" in the list, whatever the totals use.
  const Decimal qua = ConverterMoeda(Celula(sgIte, linha, 6));
  const Decimal val = ConverterMoeda(Celula(sgIte, linha, 7));
  DefinirCelula(sgIte, linha, 6, FormatarValorItem(QStringLiteral("%9.2f"), qua));
  DefinirCelula(sgIte, linha, 8, FormatarValorItem(QStringLiteral("%9.2f"), qua * val));
}

bool tcadDifEst::PedirTabela() {
  if (!Direito("SolNumTab", true)) {
    NumTab = QString::number(TabelaPrecoPadrao);
    PorRea = Decimal();
    return true;
  }
  return SolTab() == 1;
}

void tcadDifEst::BitBtn1Click() {
  if (!p->Active() || !PodeMudarItens()) return;
  if (p->Editando()) p->Post();
  if (!CodigoAtual()) return;
  sgIte->setFocus();
  if (!PedirTabela()) return;
  InserirPassos();
  SomarItems();
}

// The item dialog again and again while it is closed with OK; each pass
// writes its columns with a quantity through the shared item procedure.
void tcadDifEst::InserirPassos() {
  QPointer<TmovInsPro> d;
  if (!CriarFormulario(d)) return;
  for (QWidget* w : std::initializer_list<QWidget*>{d->ePorCom, d->lPorCom, d->eValCus, d->lValCus}) w->setVisible(false);
  d->eCodMer->Latencia = vLatLei;
  d->TipMov = QStringLiteral("CadPedSai");
  for (;;) {
    d->eQua->setText(QStringLiteral("1"));
    d->mDesIte->clear();
    d->NumTab = NumTab;
    d->PorRea = PorRea;
    if (d->ShowModal() != mrOk) break;
    QString codigos, quantidades;
    for (int c = 0; c < d->sgQua->columnCount(); ++c) {
      const int codMer = Celula(d->sgQua, 0, c).trimmed().toInt();
      const Decimal qua = ConverterMoeda(Celula(d->sgQua, 2, c));
      if (codMer <= 0 || qua == Decimal()) continue;
      codigos += QString::number(codMer) + u'\t';
      quantidades += qua.TextoSimples() + u'\t';
    }
    if (codigos.isEmpty()) continue;
    const QString aliIcm = d->tMer && d->tMer->Active() && d->tMer->FindField(QStringLiteral("AliIcm"))
                               ? d->tMer->FieldByName(QStringLiteral("AliIcm"))->AsString()
                               : QString();
    UltimaMensagemErro.clear();
    const int item = InserirItemMercadoria(QStringLiteral("DifEst"), CodigoAtual(), true, codigos, quantidades,
                                           ConverterMoeda(d->eVal->text()).TextoSimples(), d->eValTotDes->text(),
                                           d->eValCus->text(), d->ePorCom->text(), aliIcm, d->mDesIte->toPlainText(),
                                           QString());
    if (!item) ExibirMensagem(QStringLiteral("Erro ao inserir item"), UltimaMensagemErro, 1, 1);
    Recarregar(item);
  }
  delete d.data();
}

void tcadDifEst::SpeedButton1Click() {
  if (!p->Active() || !CodigoAtual()) return;
  if (RecusarDoBalanco(QStringLiteral("Não pode excluir"))) return;
  const int linha = sgIte->currentRow();
  if (sgIte->rowCount() == 0 || linha < 0) return;
  ExcluirItemDiferenca(CodigoAtual(), Celula(sgIte, linha, 0).toInt());
  Recarregar(0);
  sgIte->setCurrentCell(std::min(linha, sgIte->rowCount() - 1), 3);
  SomarItems();
}
