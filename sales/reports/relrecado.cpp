#include "sales/reports/relrecado.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSet>

#include "foundation/db/campos_lista.h"
#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/db/tabela_memoria.h"
#include "foundation/geral/busca_codigo.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/objeto_pesquisa.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/mensagem.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/dbgrid_new.h"
#include "purchasing/representative/movcomrep.h"
#include "reports/engine/cabecalho_texto.h"
#include "reports/engine/relatorio_padrao.h"
#include "reports/engine/rsof1.h"
#include "sales/reports/frame/quadro_relatorio.h"
#include "sales/reports/layout_chepedsai.h"
#include "ui_relrecado.h"

namespace {
constexpr int kLarguraRecado = 132;

const CampoLista kCamposRecado[] = {
    {"CodRec", TFieldType::ftInteger, 0, ""},
    {"Fan", TFieldType::ftString, 30, "Cliente"},
    {"Fon", TFieldType::ftString, 20, "Telefone"},
    {"CodBar", TFieldType::ftString, 13, "Cód. Barra"},
    {"Mer", TFieldType::ftString, 30, "Mercadoria"},
    {"Pad", TFieldType::ftString, 15, "Padrão"},
    {"Tam", TFieldType::ftString, 4, "Tam."},
    {"Dat", TFieldType::ftDate, 0, "Data"},
};

// The sort expressions of the order choices, in the combo's order; the
// note's code keeps equal names in a fixed order.
const char* const kOrdensRecado[] = {"cliente.fan", "mercador.mer", "mercador.codbar", "recado.dat"};

// True when the code is empty or a row of the table has it as its key.
bool ValorValidoRecado(const QString& tabela, const QString& valor) {
  const QString v = valor.trimmed();
  if (v.isEmpty()) return true;
  bool inteiro = false;
  const int cod = v.toInt(&inteiro);
  if (!inteiro) return false;
  Consulta q;
  AbrirConsultaRelatorio(&q, QStringLiteral("select 1 from ") + tabela + QStringLiteral(" where cod = :cod"),
                         {{QStringLiteral("cod"), cod}});
  return !q.IsEmpty();
}

// The products of the purchase entry that carry a reference.
QList<int> ProdutosCompraRecado(int codPedEnt) {
  Consulta q;
  AbrirConsultaRelatorio(&q,
                         QStringLiteral("select distinct mercador.cod codmer\n"
                                        "from pedent\n"
                                        "left join itepeden on itepeden.codped = pedent.cod\n"
                                        "left join mercador on mercador.cod = itepeden.codmer\n"
                                        "where mercador.codbar <> '' and itepeden.codped = :cod\n"
                                        "order by 1"),
                         {{QStringLiteral("cod"), codPedEnt}});
  QList<int> codigos;
  for (q.First(); !q.Eof(); q.Next()) codigos << q.FieldByName(QStringLiteral("codmer"))->AsInteger();
  return codigos;
}

// The distinct references of the supplier's products, from the purchasing
// form that lists them, made hidden for the question.
QStringList ReferenciasFornecedorRecado(int codFor) {
  QPointer<TMovComRep> f;
  if (!CriarFormulario(f)) return {};
  struct Liberar {
    QPointer<TMovComRep>& f;
    ~Liberar() { delete f.data(); }
  } liberar{f};
  f->ListarMercadoria(codFor);
  QStringList refs;
  TDataSet& t = *f->tMer;
  for (t.First(); !t.Eof(); t.Next()) {
    const QString ref = t.FieldByName(QStringLiteral("CodBar"))->AsString().trimmed();
    if (!ref.isEmpty() && !refs.contains(ref)) refs << ref;
  }
  return refs;
}
}  // namespace

trelRecado::trelRecado(QWidget* dono) : TForm(dono) {
  qRec = CriarConsultaRelatorio(this, QStringLiteral("qRec"));
  Ui::trelRecado ui;
  ui.setupUi(this);
  eCodCli = ui.eCodCli, eCli = ui.eCli, eCodMer = ui.eCodMer, eMer = ui.eMer, eCodMerc = ui.eCodMerc;
  MarcarCaixaDeReferencia(eCodMer);
  eCodPedEnt = ui.eCodPedEnt, ePedEnt = ui.ePedEnt, eCodFor = ui.eCodFor, eFor = ui.eFor;
  ComboBoxOrd = ui.ComboBoxOrd, Button1 = ui.Button1, Button2 = ui.Button2, DBGrid1 = ui.DBGrid1;
  tRec = new TabelaMemoria(this);
  tRec->setObjectName(QStringLiteral("tRec"));
  AdicionarCamposLista(*tRec, kCamposRecado);
  tRec->Open();
  dsRec = new TDataSource(this);
  dsRec->SetDataSet(tRec);
  DBGrid1->SetDataSource(dsRec);
  DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
  sql = QStringLiteral(
      "select recado.cod, recado.tip, recado.codpes, cliente.fan, cliente.fon, recado.dat, recado.codmer,\n"
      "recado.sta, mercador.mer, mercador.codbar, mercador.codtam, padmer.padmer, recado.OBS\n"
      "from recado\n"
      "left join mercador on mercador.cod = recado.codmer\n"
      "left join padmer on padmer.cod = mercador.codpad\n"
      "left join cliente on cliente.cod = recado.codpes\n"
      "/*w*/");
  const auto descricao = [](QLineEdit* codigo, const QString& tabela, const QString& chave,
                            const QList<QLineEdit*>& edits, const QStringList& campos) {
    connect(codigo, &QLineEdit::textChanged, codigo, [=] {
      PreencherPorCodigo(tabela, {chave}, edits, campos, {codigo->text().trimmed()});
    });
  };
  descricao(eCodCli, QStringLiteral("cliente"), QStringLiteral("cod"), {eCli}, {QStringLiteral("fan")});
  descricao(eCodMer, QStringLiteral("mercador"), QStringLiteral("codbar"), {eMer, eCodMerc},
            {QStringLiteral("mer"), QStringLiteral("cod")});
  descricao(eCodPedEnt, QStringLiteral("pedent"), QStringLiteral("cod"), {ePedEnt}, {QStringLiteral("dat")});
  descricao(eCodFor, QStringLiteral("forneced"), QStringLiteral("cod"), {eFor}, {QStringLiteral("fan")});
  connect(Button1, &QPushButton::clicked, this, [this] { bImpClick(); });
  connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
  PrepararFormulario(*this);
  // Only the supplier is kept from one opening to the next.
  for (QLineEdit* e : {eCodCli, eCodMer, eCodPedEnt}) e->clear();
  ComboBoxOrd->setCurrentIndex(0);
}

void trelRecado::bImpClick() {
  bool fornecedorInteiro = true;
  if (!eCodFor->text().trimmed().isEmpty()) eCodFor->text().trimmed().toInt(&fornecedorInteiro);
  if (!ValorValidoRecado(QStringLiteral("cliente"), eCodCli->text()) ||
      !ValorValidoRecado(QStringLiteral("pedent"), eCodPedEnt->text()) ||
      !ValorValidoRecado(QStringLiteral("mercador"), eCodMerc->text()) || !fornecedorInteiro) {
    ExibirMensagem(QStringLiteral("Aviso"), QStringLiteral("Dados invalidos"), 1, 1);
    return;
  }
  ExecutarRelatorioTexto(relatorio_, ArquivoLayoutChePedSai(), [this] { ImprimeSof(); });
}

// A purchase-entry or supplier filter that finds no product lists no note.
bool trelRecado::MontarCondicoes(CondicoesRelatorio& c) {
  const QString pedEnt = eCodPedEnt->text().trimmed();
  if (!pedEnt.isEmpty()) {
    QStringList codigos;
    for (int cod : ProdutosCompraRecado(pedEnt.toInt())) codigos << QString::number(cod);
    if (codigos.isEmpty()) return false;
    c.Condicao(QStringLiteral("and mercador.cod = any(") + c.Inteiros(codigos.join(u',')) + u')');
  }
  const QString cli = eCodCli->text().trimmed();
  if (!cli.isEmpty()) c.Condicao(QStringLiteral("and cliente.cod = ") + c.Valor(cli.toInt()));
  const QString ref = eCodMer->text().trimmed();
  if (!ref.isEmpty()) c.Condicao(QStringLiteral("and mercador.codbar = ") + c.Valor(ref));
  const QString fornecedor = eCodFor->text().trimmed();
  if (!fornecedor.isEmpty()) {
    const QStringList refs = ReferenciasFornecedorRecado(fornecedor.toInt());
    if (refs.isEmpty()) return false;
    c.Condicao(QStringLiteral("and mercador.codbar = any(") + c.Textos(refs) + u')');
  }
  return true;
}

void trelRecado::Cabecalho() {
  tRelSof1& r = *relatorio_;
  int linha = ImprimirCabecalhoTexto(r, windowTitle(), 111, 126);
  r.ImprimeTexto(1, ++linha, QString(kLarguraRecado, u'='));
  ++linha;
  const std::pair<int, const char*> colunas[] = {
      {1, "Cliente"}, {32, "Cód."}, {46, "Mercadoria"}, {87, "Data Rec."}, {98, "Recado"}};
  for (const auto& [coluna, titulo] : colunas) r.ImprimeTexto(coluna, linha, QString::fromUtf8(titulo));
  r.ImprimeTexto(1, ++linha, QString(kLarguraRecado, u'-'));
}

void trelRecado::ImprimeSof() {
  CondicoesRelatorio c;
  if (!MontarCondicoes(c)) c.Condicao(QStringLiteral("and false"));
  const int i = ComboBoxOrd->currentIndex();
  const QString ordem = QStringLiteral("order by ") +
                        QLatin1String(kOrdensRecado[i >= 0 && i < int(std::size(kOrdensRecado)) ? i : 0]) +
                        QStringLiteral(", recado.cod");
  AbrirConsultaQuadro(qRec, sql, c, ordem);
  tRec->Esvaziar();
  tRelSof1& r = *relatorio_;
  IniciarRelatorioTexto(r, 8, 0, qRec);
  Cabecalho();
  TDataSet& q = *qRec;
  const auto campo = [&q](const char* nome) { return q.FieldByName(QLatin1String(nome))->AsString(); };
  for (q.First(); !q.Eof(); q.Next()) {
    const int linha = r.texto.LinhaAtualTexto + 1;
    const QDate dat = q.FieldByName(QStringLiteral("dat"))->AsDate();
    r.ImprimeTexto(1, linha, campo("fan").left(17));
    r.ImprimeTexto(19, linha, campo("fon").left(30));
    r.ImprimeTexto(32, linha, campo("codbar"));
    r.ImprimeTexto(46, linha, campo("mer").left(30));
    r.ImprimeTexto(77, linha, campo("padmer").left(7));
    r.ImprimeTexto(85, linha, campo("codtam"));
    r.ImprimeTexto(87, linha, dat.toString(QStringLiteral("dd/MM/yyyy")));
    r.ImprimeTexto(98, linha, campo("obs").left(34));
    tRec->Append();
    tRec->FieldByName(QStringLiteral("CodRec"))->SetAsInteger(q.FieldByName(QStringLiteral("cod"))->AsInteger());
    const std::pair<const char*, const char*> copias[] = {{"Fan", "fan"},       {"Fon", "fon"}, {"CodBar", "codbar"},
                                                          {"Mer", "mer"},       {"Pad", "padmer"}, {"Tam", "codtam"}};
    for (const auto& [destino, origem] : copias) {
      TField* f = tRec->FieldByName(QLatin1String(destino));
      f->SetAsString(campo(origem).left(f->Size()));
    }
    if (dat.isValid()) tRec->FieldByName(QStringLiteral("Dat"))->SetAsDate(dat);
    tRec->Post();
    if (r.texto.EjetarPagina) {
      r.EjectTexto();
      Cabecalho();
    }
  }
  qRec->Close();
  tRec->First();
  r.finalizar(true);
}

void trelRecado::Button2Click() {
  if (tRec->IsEmpty()) return;
  if (ExibirMensagem(QStringLiteral("Apagando Recado"), QStringLiteral("Confirma apagar o recado selecionado?"), 2,
                     2) != 1)
    return;
  const int cod = tRec->FieldByName(QStringLiteral("CodRec"))->AsInteger();
  // A note already deleted elsewhere stays in the grid.
  if (Conexao->ExecSQL(QStringLiteral("delete from recado where cod = $1"), {cod}) > 0) tRec->Delete();
}
