// "Despesas de importação": the import expenses of a note entered with the
// import assistant, and the items' unit values in reais computed from their
// foreign values, the note's exchange rate and each item's share of the
// expenses ("ICMS" goes to the note's other expenses instead).  The whole
// recomputation is one transaction.
#include <QAction>
#include <QBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>
#include <optional>
#include <tuple>

#include "business/sql_meu.h"
#include "foundation/db/dataset.h"
#include "foundation/erros.h"
#include "foundation/geral/transacao.h"
#include "foundation/geral/transacao_gravacao.h"
#include "foundation/mensagem.h"
#include "foundation/texto/numeros.h"
#include "foundation/ui/colunas_grade.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/dbgrid.h"
#include "foundation/ui/menu.h"
#include "foundation/ui/paineis.h"
#include "invoicing/form/cadnotfis.h"
#include "invoicing/form/paineis_nota.h"
#include "business/quadro.h"

namespace {
QToolButton* BotaoDespesa(QWidget* pai, QBoxLayout* linha, const char* nome, const char* texto) {
  auto* b = new QToolButton(pai);
  b->setObjectName(QLatin1String(nome));
  b->setText(QString::fromUtf8(texto));
  linha->addWidget(b);
  return b;
}

// The note's expenses: the last "ICMS" (the note's other expenses) and the
// total of the others, spread over the items.
struct DespesasNota {
  std::optional<Decimal> icms;
  Decimal rateio;
};

DespesasNota LerDespesasNota(int c) {
  DespesasNota d;
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select trim(coalesce(des, '')), coalesce(valdes, 0) from desimp where cnotfis = $1 order by cod"),
      {c});
  for (int i = 0; i < r.Linhas(); ++i) {
    if (TextoEm(r, i, 0) == QLatin1String("ICMS"))
      d.icms = DecimalEm(r, i, 1);
    else
      d.rateio += DecimalEm(r, i, 1);
  }
  return d;
}
}  // namespace

void FormNotaFiscal::CriarPainelDespesasImportacao() {
  tDesImp = new Tabela(this);
  tDesImp->setObjectName(QStringLiteral("tDesImp"));
  tDesImp->SetTableName(QStringLiteral("desimp"));
  pDesImp = new QFrame(this);
  pDesImp->setObjectName(QStringLiteral("pDesImp"));
  pDesImp->setVisible(false);
  auto* coluna = new QVBoxLayout(pDesImp);
  auto* fonte = new TDataSource(this);
  fonte->SetDataSet(tDesImp);
  ExibirColunas(*tDesImp, {{QStringLiteral("Des"), QStringLiteral("Despesa")},
                           {QStringLiteral("ValDes"), QStringLiteral("Valor"), 0, QStringLiteral("0.00")}});
  auto* grade = new TDBGrid(pDesImp);
  grade->setObjectName(QStringLiteral("dbgDesImp"));
  grade->SetDataSource(fonte);
  grade->SetReadOnly(true);
  coluna->addWidget(grade);
  auto* botoes = new QHBoxLayout;
  SpeedButton7 = BotaoDespesa(pDesImp, botoes, "SpeedButton7", "&Inserir");
  SpeedButton8 = BotaoDespesa(pDesImp, botoes, "SpeedButton8", "&Alterar");
  SpeedButton9 = BotaoDespesa(pDesImp, botoes, "SpeedButton9", "E&xcluir");
  for (auto [nome, texto, resultado] : {std::tuple{"bConDesImp", "&Confirmar", 1}, std::tuple{"bCanDesImp", "Cancelar", 2}}) {
    QToolButton* b = BotaoDespesa(pDesImp, botoes, nome, texto);
    connect(b, &QToolButton::clicked, this, [this, r = resultado] {
      if (TForm* f = FormularioDe(pDesImp->parentWidget()); f && f != this) FecharComResultado(*f, r);
    });
  }
  coluna->addLayout(botoes);
  pInsDesImp = PainelNota(this, "pInsDesImp", {{"eDesImp", "Despesa:", 60}, {"eValDes", "Valor:", 0}});
  tNovoLabel107 = new QLabel(QStringLiteral("Inserir Despesa de importação"), pInsDesImp);
  tNovoLabel107->setObjectName(QStringLiteral("tNovoLabel107"));
  static_cast<QBoxLayout*>(pInsDesImp->layout())->insertWidget(0, tNovoLabel107);
  connect(SpeedButton7, &QToolButton::clicked, this, [this] { SpeedButton7Click(); });
  connect(SpeedButton8, &QToolButton::clicked, this, [this] { SpeedButton8Click(); });
  connect(SpeedButton9, &QToolButton::clicked, this, [this] { SpeedButton9Click(); });
  mDesImp = Exibir1->addAction(QStringLiteral("Despesas de importação"));
  mDesImp->setObjectName(QStringLiteral("mDesImp"));
  AoClicar(mDesImp, [this] { mDesImpClick(); });
}

void FormNotaFiscal::mDesImpClick() {
  if (UsaAssImp.trimmed() == QLatin1String("0") || UsaAssImp.trimmed().isEmpty()) {
    ExibirMensagem(QStringLiteral("Atenção!"),
                   QStringLiteral("Você não habilitou o assistente de importação, portanto não será possível "
                                  "utilizar esta funcionalidade."),
                   1, 1);
    return;
  }
  ConferirDocumentoPodeMudar();
  PostarAntesDoDetalhe();
  const int c = CodigoNota();
  tDesImp->Close();
  tDesImp->SetFilter(QStringLiteral("cNotFis = %1").arg(c));
  tDesImp->SetFiltered(true);
  tDesImp->Open();
  if (ExibirPainelModal(pDesImp, QStringLiteral("Despesas de Importação"), QStringLiteral("fCliFor")) != 1) return;
  const Decimal cotacao = p->FieldByName(QStringLiteral("CotDol"))->AsCurrency();
  if (cotacao == Decimal()) {
    ExibirMensagem(QStringLiteral("Atenção!"),
                   QStringLiteral("Você não informou a cotação da moeda estrangeira para a importação. Informe a "
                                  "cotação em Movimento + Informar cotação da moeda estrangeira e tente novamente."),
                   1, 1);
    return;
  }
  AplicarDespesasImportacao(c, cotacao);
}

// Each item's unit value in reais: its foreign value at the rate plus its
// share of the expenses per unit, F × its foreign value ÷ the note's
// foreign total, so the shares add up to F.
void FormNotaFiscal::AplicarDespesasImportacao(int c, const Decimal& cotacao) {
  const DespesasNota despesas = LerDespesasNota(c);
  const ResultadoPg itens = ExecutarMeu(
      QStringLiteral("select cod, coalesce(qua, 0), coalesce(valunimoeest, 0) from itenotfi where cnotfis = $1 "
                     "order by cod"),
      {c});
  Decimal totalMoeda;
  for (int i = 0; i < itens.Linhas(); ++i) totalMoeda += DecimalEm(itens, i, 1) * DecimalEm(itens, i, 2);
  if (totalMoeda == Decimal() && despesas.rateio > Decimal()) {
    ExibirMensagem(QStringLiteral("Atenção!"),
                   QStringLiteral("Nenhum item possui valor em moeda estrangeira para ratear as despesas."), 1, 1);
    return;
  }
  try {
    // The note's edit guard may ask (a printed note): before the transaction.
    p->Edit();
    TransacaoGuarda t;
    BloquearNotaDoComando(RecusaAlteracaoDocumento);
    p->FieldByName(QStringLiteral("ValLiq"))->SetAsCurrency(Decimal());
    p->FieldByName(QStringLiteral("ValBru"))->SetAsCurrency(Decimal());
    if (despesas.icms) {
      p->FieldByName(QStringLiteral("ValOut"))->SetAsCurrency(*despesas.icms);
      pValFreValidate();
    }
    Decimal bruto, liquido = p->FieldByName(QStringLiteral("ValLiq"))->AsCurrency();
    for (int i = 0; i < itens.Linhas(); ++i) {
      const Decimal qua = DecimalEm(itens, i, 1), moeda = DecimalEm(itens, i, 2);
      const Decimal parte = totalMoeda == Decimal() ? Decimal() : despesas.rateio * moeda / totalMoeda;
      const Decimal valVen = moeda * cotacao + parte;
      ExecutarMeu(QStringLiteral("update itenotfi set valven = $2::numeric where cod = $1"),
                  {InteiroEm(itens, i, 0), valVen.TextoSimples()});
      bruto += valVen * qua;
      liquido += ArredondarValor(valVen * qua);
    }
    p->FieldByName(QStringLiteral("ValBru"))->SetAsCurrency(bruto);
    p->FieldByName(QStringLiteral("ValLiq"))->SetAsCurrency(liquido);
    // The totals check after the post reads the items as they are now.
    qIte->Close();
    qIte->Open();
    p->Post();
    t.Confirmar();
  } catch (const std::exception& e) {
    if (p->Editando()) p->Cancel();
    const QString texto = TextoDaFalha(e);
    if (!MostrarSeRecusa(e) && texto != QLatin1String("SemMensagem"))
      ExibirMensagem(QStringLiteral("Erro desconhecido"), texto, 1, 1);
  }
  p->Refresh();
  qIte->Close();
  qIte->Open();
}

void FormNotaFiscal::SpeedButton7Click() {
  MostrarNoPainelNota(pInsDesImp, "eDesImp", QString());
  MostrarNoPainelNota(pInsDesImp, "eValDes", QString());
  if (ExibirPainelModal(pInsDesImp, QStringLiteral("Inserindo despesas da importação"), QStringLiteral("fCliFor")) != 1)
    return;
  ExecutarMeu(QStringLiteral("insert into desimp (cnotfis, des, valdes) values ($1, $2, $3::numeric)"),
              {CodigoNota(), TextoPainelNota(pInsDesImp, "eDesImp").toUpper(),
               ConverterMoeda(TextoPainelNota(pInsDesImp, "eValDes")).TextoSimples()});
  tDesImp->Refresh();
}

void FormNotaFiscal::SpeedButton8Click() {
  if (!tDesImp->Active() || tDesImp->IsEmpty()) return;
  auto* descricao = pInsDesImp->findChild<QLineEdit*>(QStringLiteral("eDesImp"));
  tNovoLabel107->setText(QStringLiteral("Alterar Despesa de importação"));
  descricao->setText(tDesImp->FieldByName(QStringLiteral("Des"))->AsString().trimmed().toUpper());
  descricao->setReadOnly(true);
  MostrarNoPainelNota(pInsDesImp, "eValDes", tDesImp->FieldByName(QStringLiteral("ValDes"))->AsCurrency().Formatar(2));
  const int resultado = ExibirPainelModal(pInsDesImp, QStringLiteral("Alterando a despesa"), QStringLiteral("fCliFor"));
  descricao->setReadOnly(false);
  tNovoLabel107->setText(QStringLiteral("Inserir Despesa de importação"));
  if (resultado != 1) return;
  ExecutarMeu(QStringLiteral("update desimp set des = $2, valdes = $3::numeric where cod = $1"),
              {tDesImp->FieldByName(QStringLiteral("Cod"))->AsInteger(), descricao->text().trimmed().toUpper(),
               ConverterMoeda(TextoPainelNota(pInsDesImp, "eValDes")).TextoSimples()});
  tDesImp->Refresh();
}

void FormNotaFiscal::SpeedButton9Click() {
  if (!tDesImp->Active() || tDesImp->IsEmpty()) return;
  if (ExibirMensagem(QStringLiteral("Atenção."),
                     QStringLiteral("Tem certeza que deseja excluir a despesa de importação selecionada?"), 2, 2) != 1)
    return;
  tDesImp->Delete();
}
