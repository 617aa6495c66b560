// The sales order form: side data of a sale.  Labour lines of an item (who
// did the service and the commission owed), additional expenses (through
// the expenses dialog, reached by its registered name), carrier and volumes
// (the transport dialog), and the new-sale chain that runs them after the
// header.
#include <QAction>
#include <QBoxLayout>
#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>

#include "business/bloqueio_parcelas.h"
#include "business/quadro.h"
#include "business/sql_meu.h"
#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/erros.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/permissoes.h"
#include "foundation/geral/transacao.h"
#include "foundation/ini/ini.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/numeros.h"
#include "foundation/ui/colunas_grade.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/dbgrid.h"
#include "foundation/ui/dbedit.h"
#include "foundation/ui/filtro.h"
#include "foundation/ui/menu.h"
#include "foundation/ui/paineis.h"
#include "foundation/ui/registro.h"
#include "sales/documents/travol.h"
#include "sales/order/cadpedsai.h"
#include "sales/order/despesas_adicionais.h"
#include "sales/order/eventos_campo.h"
#include "sales/order/filtro_despesas_venda.h"
#include "sales/order/venda_guarda.h"
#include "ui_cadpedsai_maoobra.h"

namespace {
int InteiroVendaMaoObra(const TDataSet* p, const char* nome) {
  const TField* f = p->FindField(QLatin1String(nome));
  return f ? f->AsInteger() : 0;
}

// A labour setting of \ini\PreSer.cfg: the form's own section first (when
// it has one), "comissao" over it.
QString ConfiguracaoMaoObra(const char* secaoPropria, const char* chave, const QString& padrao) {
  const QString arquivo = QStringLiteral("\\ini\\PreSer.cfg");
  const QString base =
      secaoPropria ? LerValorIni(arquivo, QLatin1String(secaoPropria), QLatin1String(chave), padrao) : padrao;
  return LerValorIni(arquivo, QStringLiteral("comissao"), QLatin1String(chave), base);
}

QString CelulaMaoObra(const QTableWidget* g, int coluna) {
  const int linha = g->currentRow();
  const QTableWidgetItem* i = linha >= 0 ? g->item(linha, coluna) : nullptr;
  return i ? i->text() : QString();
}

}  // namespace

void tcadPedSai::CriarPainelMaoObra() {
  auto* raiz = new QWidget(this);
  Ui::PainelMaoObraVenda u;
  u.setupUi(raiz);
  pMaoObr = u.pMaoObr, pEntMaoObr = u.pEntMaoObr, pDes = u.pDes;
  eCodMaoObr = u.eCodMaoObr, eMaoObr = u.eMaoObr, eComMao = u.eComMao, eDatMao = u.eDatMao;
  eHorIni = u.eHorIni, eHorFin = u.eHorFin, eTotMao = u.eTotMao, cbComPag = u.cbComPag;
  // The total follows the commission as it is typed.
  connect(eComMao, &QLineEdit::textChanged, this, [this] { MostrarTotalMaoObra(); });
  for (QWidget* w : {pMaoObr, pEntMaoObr, pDes}) w->setParent(this);
  delete raiz;
  // Their controls are placed by hand: the panels keep their whole size.
  pMaoObr->setMinimumSize(pMaoObr->size());
  pDes->setMinimumSize(pDes->size());
  if (QBoxLayout* l = LinhaPaineis()) {
    l->insertWidget(l->count() - 1, pMaoObr);
    l->insertWidget(l->count() - 1, pDes);
  }
  pMaoObr->hide();
  pEntMaoObr->hide();
  pDes->setVisible(VerificarPermissao(QStringLiteral("VisDesAdi"), Variante().Area));
  Filtro = new tFiltro(this);
  Filtro->setObjectName(QStringLiteral("Filtro"));
  if (pDes->isVisibleTo(this)) Filtro->SetFiltro(FiltroDespesasVenda(SecoesDespesaAdicional));

  tMaoObr = new Tabela(this);
  tMaoObr->setObjectName(QStringLiteral("tMaoObr"));
  tMaoObr->SetTableName(QStringLiteral("maoobr"));
  for (const char* nome : {"ComPag", "TotCom"}) tMaoObr->AdicionarCampoCalculado(QLatin1String(nome), TFieldType::ftNumeric);
  tMaoObr->AdicionarCampoCalculado(QStringLiteral("Ser"), TFieldType::ftString, 80);
  tMaoObr->AdicionarCampoCalculado(QStringLiteral("Ven"), TFieldType::ftString, 60);
  tMaoObr->OnCalcFields = [this](TDataSet&) { tMaoObrCalcFields(); };
  tMaoObr->OnNewRecord = [this](TDataSet&) { tMaoObrAfterInsert(); };
  // Each line by its employee, commission and working time; the keys stay hidden.
  ExibirColunas(*tMaoObr, {{QStringLiteral("CodMaoObr"), QStringLiteral("Cód"), 4},
                           {QStringLiteral("Ven"), QStringLiteral("Funcionário"), 20},
                           {QStringLiteral("Com"), QStringLiteral("Comiss"), 7, QStringLiteral("0.00")},
                           {QStringLiteral("TotCom"), QStringLiteral("Total"), 8, QStringLiteral("0.00")},
                           {QStringLiteral("Dat"), QStringLiteral("Data"), 10, QStringLiteral("dd/mm/yyyy")},
                           {QStringLiteral("HorIni"), QStringLiteral("Início"), 5},
                           {QStringLiteral("HorFin"), QStringLiteral("Fim"), 5}});
  dsMaoObr = new TDataSource(this);
  dsMaoObr->SetDataSet(tMaoObr);
  auto* grade = new TDBGrid(pMaoObr);
  grade->setObjectName(QStringLiteral("grdMaoObr"));
  grade->setGeometry(4, 24, 412, 92);
  grade->SetDataSource(dsMaoObr);

  tDesAdi = new Tabela(this);
  tDesAdi->setObjectName(QStringLiteral("tDesAdi"));
  tDesAdi->SetTableName(QStringLiteral("desrec"));
  tDesAdi->AdicionarCampoCalculado(QStringLiteral("DesAdi"), TFieldType::ftString, 40);
  tDesAdi->OnCalcFields = [this](TDataSet& t) {
    const ResultadoPg r = ExecutarMeu(QStringLiteral("select des from des where cod = $1"),
                                      {t.FieldByName(QStringLiteral("codmer"))->AsInteger()});
    t.FieldByName(QStringLiteral("DesAdi"))->SetAsString(r.Linhas() > 0 ? TextoEm(r, 0, 0) : QString());
  };
  // Each expense by its name and amount.
  ExibirColunas(*tDesAdi, {{QStringLiteral("DesAdi"), QStringLiteral("Despesa"), 24},
                           {QStringLiteral("val"), QStringLiteral("Valor"), 12, QStringLiteral("0.00")}});
  dsDesAdi = new TDataSource(this);
  dsDesAdi->SetDataSet(tDesAdi);
  auto* despesas = new TDBGrid(pDes);
  despesas->setObjectName(QStringLiteral("grdDesAdi"));
  despesas->setGeometry(4, 24, 292, 92);
  despesas->SetDataSource(dsDesAdi);

  // The labour settings: default commission and commission form.
  vValPadMaoObr = ConfiguracaoMaoObra(Variante().SecaoMaoObraPadrao, "ValorPadrao", QStringLiteral("0"));
  vForComMaoObr = ConfiguracaoMaoObra(Variante().SecaoMaoObraPadrao, "UnidadeValor", QStringLiteral("1"));

  MaodeObra1->setEnabled(true);
  MaodeObra1->setVisible(!Variante().MaoObraSoComModulo || RegCli.Cadastro[EmpresaAtual].MaoObrPedSai);
  MaodeObra1->setCheckable(true);
  MaodeObra1->setShortcut(QKeySequence(QStringLiteral("Ctrl+M")));
  AoClicar(MaodeObra1, [this] { miMaoObrClick(false); });   // the menu item ticks itself
  // The side panels of the sale are shown from its one "Exibir" menu.
  if (auto* exibir = findChild<QMenu*>(QStringLiteral("Exibir1"))) {
    Despesas1 = exibir->addAction(QStringLiteral("Despesas"));
    Despesas1->setObjectName(QStringLiteral("Despesas1"));
    Transporte1 = exibir->addAction(QStringLiteral("Transporte"));
    Transporte1->setObjectName(QStringLiteral("Transporte1"));
    AoClicar(Despesas1, [this] { Despesas1Click(); });
    AoClicar(Transporte1, [this] { Transporte1Click(); });
    Despesas1->setVisible(FormularioRegistrado(QLatin1String(ClasseDespesasAdicionais)));
    Transporte1->setVisible(FormularioRegistrado(QStringLiteral("TMovTraVol")));
  }
  u.bInsDes->setVisible(FormularioRegistrado(QLatin1String(ClasseDespesasAdicionais)));
  connect(u.bInsDes, &QPushButton::clicked, this, [this] { Despesas1Click(); });
  connect(u.SpeedButton8, &QPushButton::clicked, this, [this] { SpeedButton8Click(); });
  connect(u.SpeedButton4, &QPushButton::clicked, this, [this] { SpeedButton4Click(); });
  connect(u.SpeedButton5, &QPushButton::clicked, this, [this] { SpeedButton5Click(); });
  connect(u.SpeedButton6, &QPushButton::clicked, this, [this] { SpeedButton6Click(); });
  connect(u.bFecMaoObr, &QPushButton::clicked, this, [this] { miMaoObrClick(true); });
  connect(u.bConTra, &QPushButton::clicked, this, [this] { bConTraClick(); });
  connect(u.bCanTra, &QPushButton::clicked, this, [b = u.bCanTra] { if (TForm* f = FormularioDe(b)) f->SetModalResult(mrCancel); });
  connect(eCodMaoObr, &QLineEdit::textChanged, this, [this] {
    const ResultadoPg r = ExecutarMeu(QStringLiteral("select ven from vendedor where cod = $1"),
                                      {eCodMaoObr->text().trimmed().toInt()});
    eMaoObr->setText(r.Linhas() > 0 ? TextoEm(r, 0, 0) : QString());
  });
  SeguirItemSelecionado([this](int) { AbrirMaoObraDoItem(); });

  // The new-sale chain: two zero-width fields in the tab order.
  eIniDes = new QLineEdit(this);
  eIniDes->setObjectName(QStringLiteral("eIniDes"));
  eIniTra = new QLineEdit(this);
  eIniTra->setObjectName(QStringLiteral("eIniTra"));
  for (QLineEdit* e : {eIniDes, eIniTra}) {
    e->setFixedWidth(0);
    e->setEnabled(false);
  }
  // Unseen, but a screen reader still lands on them: they read as the step
  // they start.
  eIniDes->setAccessibleName(QStringLiteral("Despesas"));
  eIniTra->setAccessibleName(QStringLiteral("Transporte"));
  AoEntrarCampo(eIniDes, [this] { eIniDesEnter(); });
  AoEntrarCampo(eIniTra, [this] { eIniTraEnter(); });
  // The sale shown was read before the panel existed: its expenses now.
  AbrirDespesasDaVenda();
}

void tcadPedSai::miMaoObrClick(bool alternar) {
  if (alternar) MaodeObra1->setChecked(!MaodeObra1->isChecked());
  const bool ligado = MaodeObra1->isChecked();
  if (pInfPag) pInfPag->setVisible(!ligado && VerificarPermissao(QStringLiteral("VisConPag"), Variante().Area));
  pMaoObr->setVisible(ligado);
  if (ligado) {
    AbrirMaoObraDoItem();
    pMaoObr->setFocus();
  }
}

void tcadPedSai::AbrirMaoObraDoItem() {
  if (!tMaoObr) return;
  const QString filtro = QStringLiteral("coditepedsai = %1").arg(CodigoItemSelecionado().toInt());
  // Another item's filter reads its rows already; the same item is read again.
  const bool mesmoItem = tMaoObr->Active() && tMaoObr->Filtered() && tMaoObr->Filter() == filtro;
  tMaoObr->SetFilter(filtro);
  tMaoObr->SetFiltered(true);
  if (!tMaoObr->Active())
    tMaoObr->Open();
  else if (mesmoItem)
    tMaoObr->Refresh();
}

void tcadPedSai::tMaoObrCalcFields() {
  const QString codPag = tMaoObr->FieldByName(QStringLiteral("CodPag"))->AsString().trimmed();
  tMaoObr->FieldByName(QStringLiteral("ComPag"))
      ->SetAsInteger(!codPag.isEmpty() && codPag != QLatin1String("0") ? 1 : 0);
  tMaoObr->FieldByName(QStringLiteral("TotCom"))
      ->SetAsCurrency(TotalComissaoMaoObra(tMaoObr->FieldByName(QStringLiteral("Com"))->AsCurrency()));
  tMaoObr->FieldByName(QStringLiteral("Ser"))->SetAsString(CelulaMaoObra(sgIte, 4));
  // No worker yet (an empty row): no name to look up.
  const TField* codigo = tMaoObr->FieldByName(QStringLiteral("CodMaoObr"));
  QString ven;
  if (!codigo->IsNull()) {
    const ResultadoPg r = ExecutarMeu(QStringLiteral("select ven from vendedor where cod = $1"), {codigo->AsInteger()});
    if (r.Linhas() > 0) ven = TextoEm(r, 0, 0);
  }
  tMaoObr->FieldByName(QStringLiteral("Ven"))->SetAsString(ven);
}

// A labour commission's total: a percentage of the current item's total, or
// a value per unit of its quantity ("UnidadeValor").
Decimal tcadPedSai::TotalComissaoMaoObra(const Decimal& com) const {
  if (vForComMaoObr == QLatin1String("1")) return com * ConverterMoeda(CelulaMaoObra(sgIte, 8)) / Decimal(100);
  return com * ConverterMoeda(CelulaMaoObra(sgIte, 6));
}

void tcadPedSai::MostrarTotalMaoObra() {
  eTotMao->setText(TotalComissaoMaoObra(ConverterMoeda(eComMao->text())).Formatar(2, false));
}

void tcadPedSai::tMaoObrAfterInsert() {
  tMaoObr->FieldByName(QStringLiteral("CodMaoObr"))->SetAsString(vUltMaoObr);
  tMaoObr->FieldByName(QStringLiteral("CodItePedSai"))->SetAsInteger(CodigoItemSelecionado().toInt());
  tMaoObr->FieldByName(QStringLiteral("Com"))->SetAsString(vValPadMaoObr);
}

// The entry panel in its dialog, over the line being inserted or altered.
void tcadPedSai::EditarLinhaMaoObra() {
  eCodMaoObr->setText(tMaoObr->FieldByName(QStringLiteral("CodMaoObr"))->AsString().trimmed());
  eComMao->setText(tMaoObr->FieldByName(QStringLiteral("Com"))->AsString().trimmed().replace(u'.', u','));
  const QDate data = tMaoObr->FieldByName(QStringLiteral("Dat"))->AsDate();
  eDatMao->setText(data.isValid() ? data.toString(QStringLiteral("dd/MM/yyyy")) : QString());
  eHorIni->setText(tMaoObr->FieldByName(QStringLiteral("HorIni"))->AsString());
  eHorFin->setText(tMaoObr->FieldByName(QStringLiteral("HorFin"))->AsString());
  MostrarTotalMaoObra();   // the same commission on another item changes no text, but the total
  cbComPag->setChecked(tMaoObr->FieldByName(QStringLiteral("ComPag"))->AsInteger() == 1);
  if (ExibirPainelModal(pEntMaoObr, QStringLiteral("Entrada de Mão-de-Obra"), QStringLiteral("fEntMaoObr")) != mrOk &&
      tMaoObr->Editando())
    tMaoObr->Cancel();
  tMaoObr->Refresh();
}

// "&Confirmar" of the entry panel.
void tcadPedSai::bConTraClick() {
  try {
    vUltMaoObr = eCodMaoObr->text().trimmed();
    tMaoObr->FieldByName(QStringLiteral("CodMaoObr"))->SetAsString(vUltMaoObr);
    tMaoObr->FieldByName(QStringLiteral("Com"))->SetAsCurrency(ConverterMoeda(eComMao->text()));
    const QDate data = QDate::fromString(eDatMao->text(), QStringLiteral("dd/MM/yyyy"));
    if (data.isValid())
      tMaoObr->FieldByName(QStringLiteral("Dat"))->SetAsDate(data);
    else
      tMaoObr->FieldByName(QStringLiteral("Dat"))->Clear();
    tMaoObr->FieldByName(QStringLiteral("HorIni"))->SetAsString(eHorIni->text() == QLatin1String(":") ? QString() : eHorIni->text());
    tMaoObr->FieldByName(QStringLiteral("HorFin"))->SetAsString(eHorFin->text() == QLatin1String(":") ? QString() : eHorFin->text());
    // A new line is unpaid; an altered one keeps the payable that paid it,
    // or the settlement would pay it again.
    const bool nova = tMaoObr->State() == TDataSetState::dsInsert;
    if (nova) tMaoObr->FieldByName(QStringLiteral("CodPag"))->SetAsInteger(0);
    tMaoObr->FieldByName(QStringLiteral("ForCom"))->SetAsString(vForComMaoObr);
    // Read unposted before the panel opened: the line is written only while
    // the sale, locked, still is.
    TransacaoGuarda t;
    BloquearVendaNaoBaixada(CodigoVendaParcelas(),
                            nova ? QStringLiteral("Não pode Inserir") : QStringLiteral("Não pode Alterar"));
    tMaoObr->Post();
    t.Confirmar();
  } catch (const RecusaSobBloqueio& r) {
    if (tMaoObr->Editando()) tMaoObr->Cancel();
    MostrarRecusaSobBloqueio(r);
  } catch (const std::exception& e) {
    ExibirMensagem(QStringLiteral("Erro desconhecido"),
                   QStringLiteral("Não foi possível confirmar|Mensagem:|") + TextoDaFalha(e), 1, 1);
    if (tMaoObr->Editando()) tMaoObr->Cancel();
  }
  if (TForm* f = FormularioDe(pEntMaoObr)) f->SetModalResult(mrOk);
}

void tcadPedSai::SpeedButton4Click() {
  AbrirMaoObraDoItem();
  if (CodigoItemSelecionado().isEmpty()) {
    ExibirMensagem(QStringLiteral("Não pode Inserir"), QStringLiteral("Não existem itens cadastrados"), 1, 1);
    return;
  }
  if (InteiroVendaMaoObra(p, "bai") == 1) {
    ExibirMensagem(QStringLiteral("Não pode Inserir"), QStringLiteral("Venda já baixada"), 1, 1);
    return;
  }
  tMaoObr->Append();
  EditarLinhaMaoObra();
}

// The guards of altering and deleting a labour line.
bool tcadPedSai::PodeMudarMaoObra(const QString& titulo) {
  if (CodigoItemSelecionado().isEmpty() || !tMaoObr->Active() || tMaoObr->IsEmpty()) {
    ExibirMensagem(titulo, QStringLiteral("Não existem itens cadastrados"), 1, 1);
    return false;
  }
  if (InteiroVendaMaoObra(p, "bai") == 1) {
    ExibirMensagem(titulo, QStringLiteral("Venda já baixada"), 1, 1);
    return false;
  }
  return true;
}

void tcadPedSai::SpeedButton5Click() {
  if (!PodeMudarMaoObra(QStringLiteral("Não pode Alterar"))) return;
  tMaoObr->Edit();
  EditarLinhaMaoObra();
}

void tcadPedSai::SpeedButton6Click() {
  if (!PodeMudarMaoObra(QStringLiteral("Não pode Excluir"))) return;
  if (ExibirMensagem(QStringLiteral("Excluindo"), QStringLiteral("Continuar"), 2, 2) != 1) return;
  try {
    // Posted at another workstation while the question was open, the sale
    // keeps its line.
    TransacaoGuarda t;
    BloquearVendaNaoBaixada(CodigoVendaParcelas(), QStringLiteral("Não pode Excluir"));
    tMaoObr->Delete();
    t.Confirmar();
  } catch (const RecusaSobBloqueio& r) {
    MostrarRecusaSobBloqueio(r);
    tMaoObr->Refresh();
  }
}

// The expenses grid shows the rows of the sale shown: filtered again on
// every change of sale while the panel is shown or the table open.
void tcadPedSai::AbrirDespesasDaVenda() {
  if (!pDes->isVisibleTo(this) && !tDesAdi->Active()) return;
  tDesAdi->SetFilter(QStringLiteral("tipmov = 2 and codmov = %1").arg(CodigoVendaParcelas()));
  tDesAdi->SetFiltered(true);
  if (tDesAdi->Active())
    tDesAdi->Refresh();
  else
    tDesAdi->Open();
}

void tcadPedSai::Despesas1Click() {
  const int cod = CodigoVendaParcelas();
  if (cod == 0) return;
  if (InteiroVendaMaoObra(p, "bai") == 1) {
    ExibirMensagem(QStringLiteral("Não pode Alterar Despesas"), QStringLiteral("Venda já baixada"), 1, 1);
    return;
  }
  if (ExecutarMeu(QStringLiteral("select 1 from des where (ativo = 1 or ativo is null) limit 1")).Linhas() == 0) {
    ExibirMensagem(QStringLiteral("Erro ao Inserir"),
                   QStringLiteral("Não tem Despesas cadastradas. Favor cadastrar.|no Menu Inicial|Cadastros->Impostos/"
                                  "Taxas/Despesas."),
                   1, 1);
    return;
  }
  TForm* f = CriarFormulario(QLatin1String(ClasseDespesasAdicionais));
  auto* d = dynamic_cast<DespesasAdicionais*>(f);
  if (!d) {
    delete f;
    return;
  }
  d->Preparar(cod, 2);
  // The sale's total goes with the dialog's rows, on the sale locked and
  // read unposted again (posted at another workstation while the dialog
  // was open, it keeps its expenses).
  d->DefinirGravacaoDocumento([cod](const Decimal& total) {
    BloquearVendaNaoBaixada(cod, QStringLiteral("Não pode Alterar Despesas"));
    ExecutarMeu(QStringLiteral("update pedsai set valliq = coalesce(valliq, 0) - coalesce(valdesadi, 0) + $2, "
                               "valdesadi = $2 where cod = $1"),
                {cod, QVariant::fromValue(total)});
  });
  const bool ok = f->ShowModal() == mrOk;
  delete f;
  if (ok) {
    p->Refresh();
    dspDataChange();
  }
  AbrirDespesasDaVenda();
}

namespace {

// One expense row of a sale deleted with its share of the sale's values, in
// one transaction: the sale's row is locked and read again, the row deleted
// is only one of that sale, and the value taken off is the one deleted.
// False when the sale's stock was posted meanwhile (nothing changed).
bool ExcluirDespesaDaVendaMaoObra(int venda, int linha) {
  TransacaoGuarda t;
  const ResultadoPg lida =
      ExecutarMeu(QStringLiteral("select coalesce(bai, 0) from pedsai where cod = $1 for update"), {venda});
  if (lida.Linhas() > 0 && InteiroEm(lida, 0, 0) == 1) return false;
  const ResultadoPg excluida = ExecutarMeu(
      QStringLiteral("delete from desrec where cod = $1 and tipmov = 2 and codmov = $2 returning val"), {linha, venda});
  if (lida.Linhas() > 0 && excluida.Linhas() > 0)
    ExecutarMeu(QStringLiteral("update pedsai set valdesadi = coalesce(valdesadi, 0) - $2, "
                               "valliq = coalesce(valliq, 0) - $2 where cod = $1"),
                {venda, QVariant::fromValue(DecimalEm(excluida, 0, 0))});
  t.Confirmar();
  return true;
}

}  // namespace

// "Excl&uir" of the expenses panel.
void tcadPedSai::SpeedButton8Click() {
  const int venda = CodigoVendaParcelas();
  if (venda == 0 || !tDesAdi->Active() || tDesAdi->IsEmpty()) return;
  bool excluiu = InteiroVendaMaoObra(p, "bai") != 1;
  if (excluiu) {
    try {
      excluiu = ExcluirDespesaDaVendaMaoObra(venda, tDesAdi->FieldByName(QStringLiteral("cod"))->AsInteger());
    } catch (const std::exception& e) {
      ExibirMensagem(QStringLiteral("Erro ao excluir despesa"), TextoDaFalha(e), 1, 1);
      return;
    }
  }
  if (!excluiu) ExibirMensagem(QStringLiteral("Não pode Alterar"), QStringLiteral("Venda já baixada"), 1, 1);
  p->Refresh();
  dspDataChange();
  AbrirDespesasDaVenda();
}

void tcadPedSai::Transporte1Click() {
  const int cod = CodigoVendaParcelas();
  if (cod == 0) return;
  QPointer<TMovTraVol> d;
  if (!CriarFormulario(d)) return;
  d->CodPed = cod;
  d->TipMov = QStringLiteral("PedSai");
  d->ShowModal();
  delete d;
}

// Each hidden stop works once.  Qt hands the focus on by itself when the
// focused edit is disabled, which would run the next stop before this one's
// dialog: the stop is marked in use while its dialog runs and disabled once
// the focus has moved on.
namespace {
bool UsarParadaOculta(QLineEdit* parada) {
  if (!parada->isEnabled() || parada->property("paradaEmUso").toBool()) return false;
  parada->setProperty("paradaEmUso", true);
  return true;
}

void LiberarParadaOculta(QLineEdit* parada) {
  parada->setProperty("paradaEmUso", false);
  parada->setEnabled(false);
}
}  // namespace

void tcadPedSai::eIniDesEnter() {
  if (!UsarParadaOculta(eIniDes)) return;
  if (VerificarPermissao(QStringLiteral("SolDesAdi"), Variante().Area) &&
      FormularioRegistrado(QLatin1String(ClasseDespesasAdicionais)))
    Despesas1Click();
  if (eIniTra->isVisible() && eIniTra->isEnabled()) eIniTra->setFocus();
  LiberarParadaOculta(eIniDes);
}

void tcadPedSai::eIniTraEnter() {
  if (!UsarParadaOculta(eIniTra)) return;
  if (VerificarPermissao(QStringLiteral("SolTra"), Variante().Area) && FormularioRegistrado(QStringLiteral("TMovTraVol")))
    Transporte1Click();
  if (pInfPag && pCriPar->isVisibleTo(this) && eValEnt->isEnabled()) {
    eValEnt->setFocus();
  } else {
    NaoAbreCreCli = true;
    bReCriParClick(nullptr);
    NaoAbreCreCli = false;
  }
  LiberarParadaOculta(eIniTra);
}
