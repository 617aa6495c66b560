#include "production/planning/impressao_ordem_corte.h"

#include <QTableWidget>
#include <memory>

#include "business/grade_celulas.h"
#include "business/grade_tamanhos.h"
#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "reports/engine/rsof1.h"
#include "sales/documents/impressao_documento.h"

namespace {

constexpr int kColTamanhosOrdemCorte = 30;

// The detail sheet and its lines, alive for the run.
struct FichaOrdemCorte {
  std::unique_ptr<Consulta> DetMer, IteDetMer;
};

std::unique_ptr<Consulta> ConsultaFichaOrdemCorte(const char* sql, int codDetMer) {
  auto q = std::make_unique<Consulta>();
  q->setObjectName(QString::fromLatin1(sql).section(u' ', 3, 3));
  q->SetConnection(Conexao);
  q->SQL = QStringList{QLatin1String(sql)};
  q->SetParam(QStringLiteral("cod"), codDetMer);
  q->Open();
  return q;
}

FichaOrdemCorte AbrirFichaOrdemCorte(int codDetMer) {
  FichaOrdemCorte f;
  f.DetMer = ConsultaFichaOrdemCorte("select * from DetMer where cod = :cod", codDetMer);
  f.IteDetMer = ConsultaFichaOrdemCorte("select * from IteDetMer where coddetmer = :cod order by cod", codDetMer);
  return f;
}

void ImprimirFichaOrdemCorte(tRelSof1& m, Consulta& linhas) {
  for (linhas.First(); !linhas.Eof(); linhas.Next()) {
    m.ImpArray({QStringLiteral("NomeDoDetalhe")}, {linhas.FieldByName(QStringLiteral("Det"))->AsString()}, m.pNiv2);
    QString texto = linhas.FieldByName(QStringLiteral("Des"))->AsString();
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    if (texto.isEmpty()) continue;
    for (const QString& linha : texto.split(u'\n'))
      m.ImpArray({QStringLiteral("DescricaoDoDetalhe")}, {linha}, m.pNiv3);
  }
}

}  // namespace

void ImprimirOrdemCorte(tRelSof1& m, const DadosImpressaoOrdemCorte& d, bool visualizar) {
  QTableWidget* g = d.trabalho;
  // The order's items keep their whole unit values in iteordcor.val: a
  // line's total multiplies them, as the order's own lines do.
  GerarGradeTamanhosValoresInteiros(d.itens, LerValoresInteirosItens(QStringLiteral("iteordcor"), false, d.itens).valores, {}, g, false, 3, 16,
                                    kColTamanhosOrdemCorte, 15, 6, 7, -1, 8, -1);
  if (g->columnCount() < kColTamanhosOrdemCorte) g->setColumnCount(kColTamanhosOrdemCorte);
  FichaOrdemCorte ficha = AbrirFichaOrdemCorte(d.CodDetMer);
  m.NadaAutomatico = true;
  m.ImprimeCabecalho(visualizar, {d.cabecalho, ficha.DetMer.get(), ficha.IteDetMer.get()}, {}, {});
  m.ImpArray({}, {}, m.pIniRel);
  m.NadaAutomatico = false;
  m.ImpArray({QStringLiteral("Tamanhos")}, {TamanhosTitulosDoc(g)}, m.pCabPag);
  const auto cel = [g](int l, int c) { return Celula(g, l, c); };
  for (int l = 0; l < g->rowCount(); ++l) {
    m.ImpArray({"codBar", "Mer", "Des", "Uni", "QuaVen", "ValVen", "ValTot", "PorCom", "ValCus", "ValTotCus", "PesLiq",
                "PesBru", "CodPad", "Pad", "tamanhos"},
               {cel(l, 3), cel(l, 4), QString(), cel(l, 5), cel(l, 6), cel(l, 7), cel(l, 8), QString(), QString(),
                QString(), QString(), QString(), cel(l, 16), cel(l, 17), TamanhosLinhaDoc(g, l)},
               m.pNiv1);
    ImprimirFichaOrdemCorte(m, *ficha.IteDetMer);
  }
  m.ImpArray({}, {}, m.pNiv3);
  m.ImpArray({QStringLiteral("totqua"), QStringLiteral("valliq")}, {Celula(d.totais, 0, 6), Celula(d.totais, 0, 8)},
             m.pFinRel);
  m.finalizar(true);
}
