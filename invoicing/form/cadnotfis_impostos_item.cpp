// The "Impostos" panel: the current item's tax rows, and the rows typed by
// hand with the buttons "I", "A" and "E" through the tax dialog (which then
// writes no rule).  Each command runs in one transaction with the note's
// net value, so a refused note edit leaves no row behind.
#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <tuple>

#include "business/impostos_item.h"
#include "business/sql_meu.h"
#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/erros.h"
#include "foundation/geral/edit_find.h"
#include "foundation/geral/transacao.h"
#include "foundation/geral/transacao_gravacao.h"
#include "foundation/mensagem.h"
#include "foundation/texto/numeros.h"
#include "foundation/ui/colunas_grade.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/dbgrid_modelo.h"
#include "foundation/ui/ordem_colunas.h"
#include "foundation/ui/dbgrid.h"
#include "foundation/ui/menu.h"
#include "foundation/ui/radiogroup.h"
#include "invoicing/form/cadnotfis.h"
#include "invoicing/form/dialogo_imposto_item.h"
#include "masterdata/taxes/movaltconimp.h"
#include "business/quadro.h"

namespace {
// The IPI of the item's rows: the value of the last row of the tax "IPI".
Decimal IpiDasLinhas(int item) {
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select i.valimp from impnf i join imposto m on m.cod = i.codimp "
                                                   "where i.coditenotfis = $1 and trim(m.imp) = 'IPI' "
                                                   "order by i.cod desc limit 1"),
                                    {item});
  return r.Linhas() > 0 ? DecimalEm(r, 0, 0) : Decimal();
}

// The base of a row typed by hand: the dialog's value, raised by the MVA
// over the value plus the item's IPI when one is given.
Decimal BaseLinhaImposto(const TMovAltConImp& d, const Decimal& ipi) {
  const Decimal valor = ConverterMoeda(d.eValPro->text());
  const Decimal mva = ConverterMoeda(d.ePorIva->text());
  if (mva == Decimal()) return valor;
  return (valor + ipi) * (Decimal(1) + mva / Decimal(100));
}

// The stored percentage of the base: written in the database's notation.
Decimal PercentualBase(const QString& texto) {
  return Decimal::LerSimples(texto.trimmed()).value_or(ConverterMoeda(texto));
}

QString CodigoSituacao(const QString& texto) {
  QString digitos;
  for (QChar c : texto)
    if (c.isLetterOrNumber()) digitos += c;
  return QString::number(ConverterInteiro(digitos));
}
}  // namespace

void FormNotaFiscal::CriarPainelImpostosItem() {
  tImpNF = new Consulta(this);
  tImpNF->setObjectName(QStringLiteral("tImpNF"));
  tImpNF->SQL << QStringLiteral("select impnf.*, imposto.imp from impnf left join imposto on imposto.cod = "
                                "impnf.codimp where impnf.coditenotfis = :i order by impnf.cod");
  tImpNF->AdicionarCampoCalculado(QStringLiteral("BasCalCal"), TFieldType::ftNumeric)->DisplayLabel =
      QStringLiteral("Base Calc.");
  tImpNF->OnCalcFields = [](TDataSet& ds) {
    const Decimal por = PercentualBase(ds.FieldByName(QStringLiteral("PorBasCal"))->AsString());
    ds.FieldByName(QStringLiteral("BasCalCal"))
        ->SetAsCurrency(por / Decimal(100) * ds.FieldByName(QStringLiteral("BasCal"))->AsCurrency());
  };
  dsImpNF = new TDataSource(this);
  dsImpNF->setObjectName(QStringLiteral("dsImpNF"));
  dsImpNF->SetDataSet(tImpNF);
  auto* painel = new QGroupBox(QStringLiteral("Impostos"), pOutInf);
  painel->setObjectName(QStringLiteral("pImpIte"));
  auto* coluna = new QVBoxLayout(painel);
  DBGrid2 = new TDBGrid(painel);
  DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
  DBGrid2->SetDataSource(dsImpNF);
  DBGrid2->SetReadOnly(true);
  DBGrid2->setMaximumWidth(LarguraGradeLateral);
  coluna->addWidget(DBGrid2);
  // The tax by its name, its rate, the base it applies, its value and its
  // situation code; the stored base and its percentage stay behind.
  ExibirColunas(*tImpNF, {{QStringLiteral("imp"), QStringLiteral("Imp"), 5},
                          {QStringLiteral("Ali"), QStringLiteral("Alíq."), 0, QStringLiteral("0.00")},
                          {QStringLiteral("BasCalCal"), QStringLiteral("Base Calc."), 0, QStringLiteral("0.00")},
                          {QStringLiteral("ValImp"), QStringLiteral("Vlr"), 0, QStringLiteral("0.00")},
                          {QStringLiteral("CodSitTri"), QStringLiteral("CST")},
                          {QStringLiteral("PorDif"), QStringLiteral("% Dif.")},
                          {QStringLiteral("BasCal"), QStringLiteral("BaseCalc"), 0, {}, true},
                          {QStringLiteral("PorBasCal"), QStringLiteral("%Bas"), 0, {}, true}});
  OrdenarColunasConjunto(*tImpNF, {QStringLiteral("imp"), QStringLiteral("Ali"), QStringLiteral("BasCalCal"),
                                   QStringLiteral("ValImp"), QStringLiteral("CodSitTri"), QStringLiteral("PorDif")});
  // "I", "A" and "E" under the grid, small buttons like those of the
  // instalments, hidden until the note calls for taxes typed by hand.
  auto* botoes = new QHBoxLayout;
  for (auto [botao, nome, texto] : {std::tuple{&bInsImp, "bInsImp", "I"}, std::tuple{&bAltImp, "bAltImp", "A"},
                                    std::tuple{&bExcImp, "bExcImp", "E"}}) {
    *botao = new QToolButton(painel);
    (*botao)->setText(QLatin1String(texto));
    (*botao)->setObjectName(QLatin1String(nome));
    (*botao)->setVisible(false);
    botoes->addWidget(*botao);
  }
  botoes->addStretch();
  coluna->addLayout(botoes);
  pOutInf->layout()->addWidget(painel);
  connect(dsIte, &TDataSource::registroMudou, this, [this] { AbrirImpostosItem(); });
  connect(bInsImp, &QToolButton::clicked, this, [this] { bInsImpIteClick(); });
  connect(bAltImp, &QToolButton::clicked, this, [this] { bAltImpIteClick(); });
  connect(bExcImp, &QToolButton::clicked, this, [this] { bExcImpIteClick(); });
  CriarMenuConfiguracaoImposto();
}

void FormNotaFiscal::AbrirImpostosItem() {
  tImpNF->Close();
  if (!qIte->Active() || qIte->IsEmpty()) return;
  tImpNF->SetParam(QStringLiteral("i"), qIte->FieldByName(QStringLiteral("cod"))->AsInteger());
  tImpNF->Open();
}

// Printed notes keep their taxes, and so does a document that may no
// longer change.
void FormNotaFiscal::ConferirImpostosPodemMudar() {
  if (Estado().imp == 1) {
    ExibirMensagem(QStringLiteral("Não pode Alterar"), QStringLiteral("Nota Fiscal Impressa"), 1, 1);
    throw tMeuErro(QStringLiteral("SemMensagem"));
  }
  ConferirDocumentoPodeMudar();
}

// The dialog of a row typed by hand, on the current item.
std::unique_ptr<TMovAltConImp> FormNotaFiscal::DialogoLinhaImposto() {
  std::unique_ptr<TMovAltConImp> d = DialogoImpostoItem(*qIte, *p, false);
  d->eCfo->setText(qIte->FieldByName(QStringLiteral("cfo"))->AsString().trimmed());
  d->rgTemImp->SetItemIndex(1);
  return d;
}

// A tax-row command: the note goes into edit first (its guard may ask about
// a printed note, and nothing waits on that answer with a transaction
// open; the edit's lock holds the note from then on), then the row, the
// item's CFOP as the dialog has it, the remark and the net value in one
// transaction.  False when it failed (already told).
bool FormNotaFiscal::GravarLinhaImposto(int item, const QString& cfo, bool observacao,
                                        const std::function<void()>& escrever) {
  try {
    if (!p->Editando()) p->Edit();
    TransacaoGuarda t;
    // The edit's lock is advisory: the note sent or authorised meanwhile
    // keeps its tax rows.
    BloquearNotaDoComando(RecusaAlteracaoDocumento);
    escrever();
    ExecutarMeu(QStringLiteral("update itenotfi set cfo = $2 where cod = $1"), {item, cfo.left(4)});
    if (!qImp->Active()) AbrirResumoImpostos(true);
    pValFreValidate();
    // The remark goes with the same post (its own edit joins this one).
    if (observacao) SomarImpostosNota(*qIte, *p);
    if (p->Editando()) p->Post();
    t.Confirmar();
  } catch (const std::exception& e) {
    FalhaLinhaImposto(e);
    return false;
  }
  return true;
}

// After a command: the item grid back on the item, its rows read again.
void FormNotaFiscal::MostrarImpostosDoItem(int item) {
  qIte->Close();
  qIte->Open();
  qIte->Locate(QStringLiteral("cod"), item);
  AbrirImpostosItem();
}

void FormNotaFiscal::bInsImpIteClick() {
  if (!qIte->Active() || qIte->IsEmpty()) return;
  const int item = qIte->FieldByName(QStringLiteral("cod"))->AsInteger();
  for (;;) {
    ConferirImpostosPodemMudar();
    std::unique_ptr<TMovAltConImp> d = DialogoLinhaImposto();
    const Decimal ipi = IpiDasLinhas(item);
    d->cbIpi->setChecked(ipi > Decimal());
    if (ipi > Decimal()) d->eValIpi->setText(ipi.Formatar(2));
    if (d->ShowModal() != mrOk) return;
    const bool gravou = GravarLinhaImposto(item, d->eCfo->text().trimmed(), true, [&] {
      ExecutarMeu(QStringLiteral("insert into impnf (coditenotfis, codimp, bascal, porbascal, ali, valimp, codsittri) "
                                 "values ($1, $2, $3::numeric, $4, $5::numeric, $6::numeric, $7)"),
                  {item, d->eCodImp->EditCodigo()->text().trimmed().toInt(), BaseLinhaImposto(*d, ipi).TextoSimples(),
                   ConverterMoeda(d->ePorBasCal->text()).TextoSimples(), ConverterMoeda(d->eAli->text()).TextoSimples(),
                   ConverterMoeda(d->eValImp->text()).TextoSimples(), CodigoSituacao(d->eCodSitTri->EditCodigo()->text()).toInt()});
    });
    if (!gravou) return;
    MostrarImpostosDoItem(item);
    if (ExibirMensagem(QStringLiteral("Atenção!"), QStringLiteral("Deseja inserir outro imposto para este produto?"),
                       2, 2) != 1)
      return;
  }
}

void FormNotaFiscal::bAltImpIteClick() {
  if (!tImpNF->Active() || tImpNF->IsEmpty()) return;
  ConferirDocumentoPodeMudar();
  const int item = qIte->FieldByName(QStringLiteral("cod"))->AsInteger();
  const int linha = tImpNF->FieldByName(QStringLiteral("cod"))->AsInteger();
  std::unique_ptr<TMovAltConImp> d = DialogoLinhaImposto();
  d->Ope.clear();
  d->eCodImp->SetText(tImpNF->FieldByName(QStringLiteral("CodImp"))->AsString());
  d->eAli->setText(tImpNF->FieldByName(QStringLiteral("Ali"))->AsCurrency().Formatar(2));
  d->eValImp->setText(tImpNF->FieldByName(QStringLiteral("ValImp"))->AsCurrency().Formatar(2));
  d->eCodSitTri->SetText(tImpNF->FieldByName(QStringLiteral("CodSitTri"))->AsString().rightJustified(2, u'0'));
  d->eBasCal->setText(tImpNF->FieldByName(QStringLiteral("BasCal"))->AsCurrency().Formatar(2));
  d->ePorBasCal->setText(PercentualBase(tImpNF->FieldByName(QStringLiteral("PorBasCal"))->AsString()).Formatar(2));
  for (QWidget* w : std::initializer_list<QWidget*>{d->eCodImp, d->eCfo, d->rgTemImp}) w->setEnabled(false);
  if (d->ShowModal() != mrOk) return;
  const bool gravou = GravarLinhaImposto(item, d->eCfo->text().trimmed(), false, [&] {
    ExecutarMeu(QStringLiteral("update impnf set ali = $2::numeric, codsittri = $3, bascal = $4::numeric, porbascal = $5, "
                               "valimp = $6::numeric where cod = $1"),
                {linha, ConverterMoeda(d->eAli->text()).TextoSimples(),
                 CodigoSituacao(d->eCodSitTri->EditCodigo()->text()).toInt(),
                 ConverterMoeda(d->eValPro->text()).TextoSimples(),
                 ConverterMoeda(d->ePorBasCal->text()).TextoSimples(),
                 ConverterMoeda(d->eValImp->text()).TextoSimples()});
  });
  if (!gravou) return;
  MostrarImpostosDoItem(item);
}

void FormNotaFiscal::bExcImpIteClick() {
  if (!tImpNF->Active() || tImpNF->IsEmpty()) return;
  ConferirImpostosPodemMudar();
  if (ExibirMensagem(QStringLiteral("Excluindo Imposto"), QStringLiteral("Confirma exclusão do Imposto"), 2, 2) != 1)
    return;
  const int item = qIte->FieldByName(QStringLiteral("cod"))->AsInteger();
  const int linha = tImpNF->FieldByName(QStringLiteral("cod"))->AsInteger();
  const bool gravou = GravarLinhaImposto(item, qIte->FieldByName(QStringLiteral("cfo"))->AsString().trimmed(), true,
                                         [&] { ExecutarMeu(QStringLiteral("delete from impnf where cod = $1"), {linha}); });
  if (gravou) MostrarImpostosDoItem(item);
}

// A failed tax-row command: the note as stored, and why (a refusal of the
// note's own guards has already said so).
void FormNotaFiscal::FalhaLinhaImposto(const std::exception& e) {
  if (p->Editando()) p->Cancel();
  p->Refresh();
  if (MostrarSeRecusa(e)) return;
  const QString texto = TextoDaFalha(e);
  if (texto != QLatin1String("SemMensagem")) ExibirMensagem(QStringLiteral("Erro ao configurar imposto"), texto, 1, 1);
}

void FormNotaFiscal::CriarMenuConfiguracaoImposto() {
  auto* menu = findChild<QMenu*>(QStringLiteral("Movimento1"))->addMenu(QStringLiteral("Alterar configuração do Cfop / Imposto"));
  menu->setObjectName(QStringLiteral("AlterarconfiguraodoCfopImposto1"));
  AlterarConfiguracao1 = menu;   // shown where tax rules exist (FormCreate)
  const struct {
    const char* nome;
    const char* texto;
  } itens[] = {{"AlterarConfiguraodoImposto1", "Alterar Configuração do Imposto"},
               {"InserirNovoImposto1", "Inserir Novo Imposto"},
               {"ExcluirConfiguracao1", "Excluir Configuração"}};
  for (int tag = 1; tag <= 3; ++tag) {
    QAction* a = menu->addAction(QString::fromUtf8(itens[tag - 1].texto));
    a->setObjectName(QLatin1String(itens[tag - 1].nome));
    a->setProperty("Tag", tag);
    AoClicar(a, [this, tag] { AlterarConfiguraodoImposto1Click(tag); });
  }
  DBGrid2->setContextMenuPolicy(Qt::ActionsContextMenu);
  DBGrid2->addActions(menu->actions());
}

// The rule behind the current tax row edited (1), a rule added (2) or the
// rule deleted (3) in the rule dialog; the rules are then applied again to
// every item, whatever the dialog's answer.
void FormNotaFiscal::AlterarConfiguraodoImposto1Click(int tag) {
  if (!qIte->Active() || qIte->IsEmpty()) return;
  const bool temLinha = tImpNF->Active() && !tImpNF->IsEmpty();
  if (tag != 2 && (!temLinha || !tImpNF->FieldByName(QStringLiteral("imp"))->AsString().contains(QLatin1String("ICMS")))) {
    ExibirMensagem(QStringLiteral("Opção apenas para ICMS"),
                   QStringLiteral("Essa opção so pode ser utilizada para configurar ICMS, para outros impostos entrar "
                                  "em Faturamento > Configurações > CFOP"),
                   1, 1);
    return;
  }
  {
    std::unique_ptr<TMovAltConImp> d = DialogoImpostoItem(*qIte, *p, true);
    d->eCfo->setText(qIte->FieldByName(QStringLiteral("cfo"))->AsString().trimmed());
    d->rgTemImp->SetItemIndex(1);
    if (temLinha) {
      d->eCodImp->SetText(tImpNF->FieldByName(QStringLiteral("CodImp"))->AsString());
      if (tImpNF->FieldByName(QStringLiteral("imp"))->AsString().trimmed() == QLatin1String("IPI")) {
        d->ePorBasCal->setText(PercentualBase(tImpNF->FieldByName(QStringLiteral("PorBasCal"))->AsString()).Formatar(2));
        d->eAli->setText(tImpNF->FieldByName(QStringLiteral("Ali"))->AsCurrency().Formatar(2));
        d->eCodSitTri->SetText(tImpNF->FieldByName(QStringLiteral("CodSitTri"))->AsString());
      }
    }
    d->Ope = tag == 1 ? QStringLiteral("Alt") : tag == 2 ? QStringLiteral("InsImpIte") : QStringLiteral("Exc");
    if (d->ShowModal() == mrOk && tag != 3) {
      if (d->eCfo->text().trimmed().isEmpty())
        ExibirMensagem(QStringLiteral("Erro ao configurar imposto"), QStringLiteral("Precisa informar Cfo"), 1, 1);
      else if (ConverterMoeda(d->eAli->text()) >= Decimal(100))
        ExibirMensagem(QStringLiteral("Erro ao configurar imposto"),
                       QStringLiteral("Aliquota de Imposto tem que ser menor que 100"), 1, 1);
    }
  }
  PreencherCFOp1Click();
}
