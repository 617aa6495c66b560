#include "sales/documents/cadtrodev.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <memory>
#include <utility>

#include "foundation/db/dataset.h"
#include "foundation/erros.h"
#include "foundation/geral/ativar_formulario.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/permissoes.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/numeros.h"
#include "foundation/ui/dbedit.h"
#include "foundation/ui/editbarr.h"
#include "foundation/ui/relogio_parado.h"
#include "reports/engine/rsof1.h"
#include "sales/documents/acompanhamento_item.h"
#include "sales/documents/grade_troca.h"
#include "sales/documents/impressao_troca.h"
#include "sales/documents/troca_devolucao.h"
#include "sales/order/itementry/movinspro.h"

tcadTroDev::tcadTroDev(QWidget* dono) : TcadDocumento(MembroTrocaDevolucao(), dono) {
  vForQua = QStringLiteral("%6n");
  vForValUniVen = vForValUniCus = QStringLiteral("%8n");
  PrepararGradeTroca();
  SpeedButton3->setEnabled(false);
  Movimento1->menuAction()->setVisible(false);
  pInfPag->setVisible(false);
  DBEdit3->setVisible(false), lPorCom->setVisible(false);
  lValBru->setText(QStringLiteral("Valor:"));
  lValBru->setVisible(true), eValBru->setVisible(true);
  Pedido1->setText(QStringLiteral("Trocas / Devolução"));
  OnActivate = [this](TForm& f) { FormActivate(f); };
  connect(Timer1, &QTimer::timeout, this, [this] { AssumirInsercaoDaConsulta(); });
  const auto depoisDeGravar = p->AfterPost;
  p->AfterPost = [this, depoisDeGravar](TDataSet& d) {
    if (depoisDeGravar) depoisDeGravar(d);
    imagem_.Registrar(*p, QStringLiteral("TroDev"), QStringLiteral("Valor Anterior ="));
  };
  const auto depoisDeInserir = p->AfterInsert;
  p->AfterInsert = [this, depoisDeInserir](TDataSet& d) {
    imagem_.Esquecer();
    if (depoisDeInserir) depoisDeInserir(d);
    p->FieldByName(QStringLiteral("CodPedSai"))->SetAsInteger(0);
  };
  p->AfterCancel = [this](TDataSet&) {
    imagem_.Esquecer();
    CodPedAtu = 0;
    dspDataChange();
  };
  CodPedAtu = 0;
  dspDataChange();
}

tcadTroDev::~tcadTroDev() = default;

void tcadTroDev::PrepararGradeTroca() {
  FormatarGradeItensTroca(sgIte, sgTot, TamanhoCampoTabela(QStringLiteral("mercador"), QStringLiteral("mer")));
}

// The item grid shows the product's name alone; costs stay empty.
void tcadTroDev::CompletarLinhaGrade(int linha) {
  if (QTableWidgetItem* i = sgIte->item(linha, 4)) i->setText(i->text().section(u'\r', 0, 0));
  for (int c : {10, 11})
    if (QTableWidgetItem* i = sgIte->item(linha, c)) i->setText(QString());
}

void tcadTroDev::FormActivate(TForm& f) {
  AtivarFormulario(f);
  if (!vInsIteAbr) return;
  vInsIteAbr = false;
  BitBtn1Click();
}

// A lookup that asked for a new exchange: the first tick with the header
// at rest starts the item entry.
void tcadTroDev::AssumirInsercaoDaConsulta() {
  if (!Pg.gAbrirInserir || Pg.gAbrirQuem.compare(QLatin1String("cadtrodev"), Qt::CaseInsensitive) != 0) return;
  if (!p->Active() || p->Editando()) return;
  Pg.gAbrirQuem.clear();
  BitBtn1Click();
}

bool tcadTroDev::RecusarVinculada() {
  const int cod = CodigoAtual();
  if (!cod || !TrocaDevolucaoVinculada(cod)) return false;
  ExibirMensagem(QStringLiteral("Não pode Alterar"), QStringLiteral("Já possui vínculo com vendas"), 1, 1);
  return true;
}

void tcadTroDev::pBeforeEdit() {
  if (RecusarVinculada()) throw tMeuErro(QStringLiteral("SemMensagem"));
  TcadDocumento::pBeforeEdit();
  imagem_.Guardar(*p);
}

void tcadTroDev::pBeforeDelete() {
  if (RecusarVinculada()) throw tMeuErro(QStringLiteral("SemMensagem"));
  std::vector<int> itens;
  for (int l = 0; l < sgIte->rowCount(); ++l)
    if (sgIte->item(l, 0)) itens.push_back(sgIte->item(l, 0)->text().toInt());
  if (ExcluirTrocaDevolucao(CodigoAtual(), itens)) QTimer::singleShot(0, this, [this] { Recarregar(0); });
  // The rows went in the transaction above; the data set deletes nothing itself.
  throw tMeuErro(QStringLiteral("SemMensagem"));
}

void tcadTroDev::Recarregar(int codItemAtual) {
  p->Refresh();
  CodPedAtu = 0;
  dspDataChange();
  const int linha = codItemAtual ? LinhaDoItem(codItemAtual) : -1;
  if (linha >= 0) sgIte->setCurrentCell(linha, 3);
}

void tcadTroDev::BitBtn1Click() {
  if (!p->Active() || RecusarVinculada()) return;
  if (p->Editando()) p->Post();
  p->Refresh();
  const int cod = CodigoAtual();
  if (!cod) return;
  if (Direito("SolNumTab", true)) {
    if (SolTab() != 1) return;
  } else {
    NumTab = QString::number(TabelaPrecoPadrao);
    PorRea = Decimal();
  }
  QPointer<TmovInsPro> d;
  if (!CriarFormulario(d)) return;
  PrepararDialogoItem(*d, false);
  d->eValCus->setVisible(false), d->lValCus->setVisible(false);
  d->eCodMer->Latencia = vLatLei;
  if (VerificarPermissao(QStringLiteral("VisUltVen"), Membro.Area))
    ultimasVendas_ = std::make_unique<AcompanhamentoItem>(*d, AcompanhamentoItem::Tipo::Vendas, [this] {
      const TField* cli = p->FindField(QStringLiteral("CodCli"));
      return cli ? cli->AsInteger() : 0;
    });
  for (;;) {
    d->eQua->setText(QStringLiteral("1"));
    d->mDesIte->clear();
    d->NumTab = NumTab;
    d->PorRea = PorRea;
    if (d->ShowModal() != mrOk) break;
    std::vector<ItemTrocaDevolucao> itens;
    for (const ItemDocumento& i : ItensDoDialogo(*d)) itens.push_back({i.CodMer, i.Quantidade, i.Val, i.ValCus});
    const std::vector<int> novos = itens.empty() ? std::vector<int>{} : InserirItensTrocaDevolucao(cod, itens);
    if (!novos.empty()) Recarregar(novos.back());
    SomarItems();
  }
  ultimasVendas_.reset();
  delete d;
  SomarItems();
}

void tcadTroDev::SpeedButton1Click() {
  if (!p->Active() || RecusarVinculada()) return;
  if (ExibirMensagem(QStringLiteral("Excluindo Item"), QStringLiteral("Deseja excluir o item selecionado?"), 2, 3) != 1)
    return;
  const int linha = sgIte->currentRow();
  if (sgIte->rowCount() == 0 || linha < 0 || !sgIte->item(linha, 0)) return;
  if (ExcluirItemTrocaDevolucao(CodigoAtual(), sgIte->item(linha, 0)->text().toInt())) {
    Recarregar(0);
    if (sgIte->rowCount()) sgIte->setCurrentCell(std::min(linha, sgIte->rowCount() - 1), 3);
  }
  SomarItems();
  sgIte->viewport()->update();
}

void tcadTroDev::OrcSofClick(QObject* sender) {
  if (!p->Active() || p->IsEmpty()) return;
  if (p->Editando()) p->Post();
  VisualizaRelatorio = sender && sender->property("Tag").toInt() == 1;
  auto motor = std::make_unique<tRelSof1>();
  tRelSof1* m = motor.get();
  m->Arquivo = PastaSistema + Membro.Impressao;
  m->Carregar();
  RelogioParado parado(Timer1);
  const DadosImpressaoTroca dados{p, sgIte, sgTot, sgTem, 0, &Membro};
  m->Proc = [this, m, dados] { ImprimirTrocaDevolucao(*m, dados, VisualizaRelatorio); };
  if (VisualizaRelatorio) {
    m->Proc();
    m->ShowModal();
  } else {
    m->bImpClick();
  }
}
