// The reservation printed ("Reserva") or previewed ("Configurar
// Impressão") on \ini\ImpResMer.ini: its cost centre, the items (or, with
// the size-grid print switched on, one row per reference and colour with
// the sizes across), in section groups when the installation asks.
#include <QHash>
#include <QScopeGuard>
#include <QTableWidget>
#include <QTimer>
#include <algorithm>
#include <memory>
#include <vector>

#include "business/grade_celulas.h"
#include "business/grade_tamanhos.h"
#include "business/sql_meu.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/permissoes.h"
#include "foundation/ini/ini.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/numeros.h"
#include "inventory/reservations/cadresmer.h"
#include "reports/engine/rsof1.h"
#include "sales/documents/impressao_documento.h"

namespace {

constexpr int kColSecaoResMer = 28, kColTamanhosResMer = 30, kParesVaziosResMer = 41;

bool ChaveGeralResMer(const char* chave) {
  return TIni(QStringLiteral("\\ini\\config.ini"))
             .ReadString(QStringLiteral("Geral"), QString::fromLatin1(chave), QStringLiteral("0"))
             .trimmed() == QLatin1String("1");
}

// The print rows: a copy of the item grid, or the size grid.
void MontarGradeResMer(const QTableWidget* itens, QTableWidget* g) {
  if (ChaveGeralResMer("ImpResMerGraTam")) {
    GerarGradeTamanhos(itens, g, false, 3, 16, kColTamanhosResMer, 15, 6, 7, -1, 8, -1);
    return;
  }
  g->clear();
  g->setColumnCount(std::max(itens->columnCount(), kColTamanhosResMer));
  g->setRowCount(itens->rowCount());
  for (int l = 0; l < itens->rowCount(); ++l)
    for (int c = 0; c < itens->columnCount(); ++c) DefinirCelula(g, l, c, Celula(itens, l, c));
}

struct SecaoResMer {
  QString codigo, nome;
};

SecaoResMer SecaoDaReferencia(const QString& ref) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select coalesce(m.codsecmer::text, ''), coalesce(s.secmer, '') from mercador m left join "
                     "secmer s on s.cod = m.codsecmer where m.codbar = $1 order by m.cod limit 1"),
      {ref});
  return r.Linhas() ? SecaoResMer{TextoEm(r, 0, 0).trimmed(), TextoEm(r, 0, 1).trimmed()} : SecaoResMer{};
}

// Rows sorted (stable) by the section, then by column c.
void OrdenarPorSecao(QTableWidget* g, int c) {
  CopiaGrade copia = CopiarGrade(g);
  std::stable_sort(copia.linhas.begin(), copia.linhas.end(), [&](const QStringList& a, const QStringList& b) {
    const int cmp = QString::compare(a.value(kColSecaoResMer), b.value(kColSecaoResMer));
    return cmp != 0 ? cmp < 0 : QString::compare(a.value(c), b.value(c)) < 0;
  });
  for (int l = 0; l < int(copia.linhas.size()); ++l)
    for (int col = 0; col < g->columnCount(); ++col) DefinirCelula(g, l, col, copia.linhas[size_t(l)].value(col));
}

QStringList Vazios(int n) { return QStringList(n, QString()); }

void ImprimirResMer(tRelSof1& m, TDataSet* cabecalho, TDataSet* centroCusto, const QTableWidget* itens,
                    QTableWidget* g, bool visualizar) {
  MontarGradeResMer(itens, g);
  QList<TDataSet*> conjuntos{cabecalho};
  if (centroCusto) conjuntos << centroCusto;
  m.ImprimeCabecalho(visualizar, conjuntos, {}, {});
  m.NadaAutomatico = true;
  m.ImpArray(Vazios(kParesVaziosResMer), Vazios(kParesVaziosResMer), m.pIniRel);
  m.NadaAutomatico = false;
  m.ImpArray({QStringLiteral("Tamanhos")}, {TamanhosTitulosDoc(g)}, m.pCabPag);
  if (g->columnCount() < kColTamanhosResMer) g->setColumnCount(kColTamanhosResMer);
  QHash<QString, SecaoResMer> secoes;
  for (int l = 0; l < g->rowCount(); ++l) {
    const QString ref = Celula(g, l, 3);
    if (!secoes.contains(ref)) secoes.insert(ref, SecaoDaReferencia(ref));
    DefinirCelula(g, l, kColSecaoResMer, secoes.value(ref).nome);
  }
  const bool grupos = ChaveGeralResMer("ImpPedSaiOrdSecMer");
  if (grupos) OrdenarPorSecao(g, VerificarPermissao(QStringLiteral("OrdIteMer"), QStringLiteral("CadPedSai")) ? 4 : 3);
  const bool todas = VerificarPermissao(QStringLiteral("ImpRefQuaZer"), QStringLiteral("CadPed"));
  const auto cel = [g](int l, int c) { return Celula(g, l, c); };
  // The rows printed first; the section groups are made over them, so a
  // section whose first or last row is left out keeps its header and footer.
  std::vector<int> linhas;
  for (int l = 0; l < g->rowCount(); ++l)
    if (todas || ConverterMoeda(cel(l, 6)) != Decimal()) linhas.push_back(l);
  const auto secaoDe = [&](size_t i) { return cel(linhas[i], kColSecaoResMer); };
  Decimal soma;
  for (size_t i = 0; i < linhas.size(); ++i) {
    const int l = linhas[i];
    if (grupos && (i == 0 || secaoDe(i) != secaoDe(i - 1))) {
      m.ImpArray({QStringLiteral("secmer")}, {secaoDe(i)}, m.pCabNiv1);
      soma = Decimal();
    }
    soma += ConverterMoeda(cel(l, 8));
    const SecaoResMer secao = secoes.value(cel(l, 3));
    m.ImpArray({"codBar", "Mer", "Uni", "QuaPed", "QuaVen", "PesLiq", "PesBru", "CodPad", "Pad", "Tam", "tamanhos",
                "CodSecMer", "SecMer"},
               {cel(l, 3), DividirDescricaoDoc(cel(l, 4)).first, cel(l, 5), cel(l, 21), cel(l, 6), cel(l, 13),
                cel(l, 14), cel(l, 16), cel(l, 17), cel(l, 15), TamanhosLinhaDoc(g, l), secao.codigo, secao.nome},
               m.pNiv1);
    if (grupos && (i + 1 == linhas.size() || secaoDe(i + 1) != secaoDe(i)))
      m.ImpArray({QStringLiteral("SomValSecMer")}, {soma.TextoSimples()}, m.pRodNiv1);
  }
  m.ImpArray({}, {}, m.pNiv3);
  m.ImpArray(Vazios(kParesVaziosResMer), Vazios(kParesVaziosResMer), m.pFinRel);
  m.finalizar(true);
}

}  // namespace

void tcadResMer::OrcSofClick(QObject* sender) {
  if (!p->Active() || !CodigoAtual()) return;
  if (p->Editando()) p->Post();
  VisualizaRelatorio = sender && sender->property("Tag").toInt() == 1;
  // The form's timer stays off while the report is made.
  const bool ativo = Timer1->isActive();
  Timer1->stop();
  const auto volta = qScopeGuard([&] {
    if (ativo) Timer1->start();
  });
  // The cost centre with its city, where the installation keeps one.
  std::unique_ptr<Consulta> centro;
  const TField* codCenCus = p->FindField(QStringLiteral("CodCenCus"));
  if (codCenCus && !codCenCus->IsNull()) {
    centro = std::make_unique<Consulta>();
    const bool cidade = ExisteColuna(QStringLiteral("cencus"), QStringLiteral("codcid"));
    centro->SQL << QStringLiteral("select * from cencus ") +
                       (cidade ? QStringLiteral("left join cidade on cidade.cod = cencus.codcid ") : QString()) +
                       QStringLiteral("where cencus.cod = :cod");
    centro->SetParam(QStringLiteral("cod"), codCenCus->AsInteger());
    centro->Open();
  }
  auto motor = std::make_unique<tRelSof1>();
  tRelSof1* m = motor.get();
  m->Arquivo = PastaSistema + Membro.Impressao;
  m->Carregar();
  Consulta* c = centro.get();
  m->Proc = [this, m, c] { ImprimirResMer(*m, p, c, sgIte, sgTem, VisualizaRelatorio); };
  if (VisualizaRelatorio) {
    m->Proc();
    m->ShowModal();
  } else {
    m->bImpClick();
  }
}
