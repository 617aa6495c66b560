#include "finance/treasury/planocontas/impressao_plano_contas.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "business/sql_meu.h"
#include "reports/engine/cabecalho_texto.h"
#include "reports/engine/relatorio_padrao.h"
#include "reports/engine/rsof1.h"

namespace {

constexpr int kLarguraLargaPlano = 133;
constexpr int kLarguraEstreitaPlano = 80;
constexpr int kColunaPeriodoPlano = 68;
constexpr int kPassoPeriodoPlano = 13;

QString NumeroPlano(const Decimal& v, int largura) { return v.Formatar(2, true).rightJustified(largura); }

QString DataCurtaPlano(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yy")) : QString(); }

// A line of the bank balances block: the text and the value ending at the
// page's last column.
QString LinhaComValorPlano(const QString& texto, int coluna, const QString& valor) {
  return texto.leftJustified(coluna - 1, u' ', true) + valor;
}

// The current balances of the bank accounts, as the header's lines; their
// sum goes to soma.
QStringList SaldosIniciaisPlano(int largura, Decimal& soma) {
  QStringList linhas{QString(), LinhaComValorPlano(QStringLiteral("Conta Corrente"), largura - 4, QStringLiteral("Saldo")),
                     QString(largura, u'=')};
  const ResultadoPg r = ExecutarMeu(QStringLiteral(
      "select c.cod, coalesce(rtrim(b.ban), ''), coalesce(rtrim(c.cc), ''), coalesce(c.sal, 0) from cc c "
      "join banco b on b.cod = c.codban order by c.cod"));
  soma = Decimal();
  for (int i = 0; i < r.Linhas(); ++i) {
    const QString conta = QString::number(InteiroEm(r, i, 0)).rightJustified(3, u'0') + QStringLiteral(" - ") +
                          TextoEm(r, i, 1) + QStringLiteral(" - ") + TextoEm(r, i, 2);
    linhas << LinhaComValorPlano(conta, largura - 10, NumeroPlano(DecimalEm(r, i, 3), 11));
    soma += DecimalEm(r, i, 3);
  }
  linhas << QString(largura, u'-') << LinhaComValorPlano(QStringLiteral("Total"), largura - 10, NumeroPlano(soma, 11))
         << QString(largura, u'-') << QString();
  return linhas;
}

class PaginaPlano {
public:
  PaginaPlano(tRelSof1& r, const OpcoesImpressaoPlano& o, int largura, QList<ColunaRelatorio> colunas)
      : r_(r), o_(o), largura_(largura), colunas_(std::move(colunas)) {
    if (o_.saldoInicial) saldos_ = SaldosIniciaisPlano(largura_, somaContas_);
  }
  void Cabecalho() {
    QStringList filtros = o_.filtros;
    filtros << QStringLiteral("Legenda......: Coluna C (Categoria)") << saldos_;
    ImprimirCabecalhoRelatorio(r_, o_.titulo, largura_, filtros, colunas_);
  }
  int Proxima() { return r_.texto.LinhaAtualTexto + 1; }
  // After a row, when rows remain and the page is full.
  void Quebrar(bool restam) {
    if (restam && r_.texto.EjetarPagina) {
      r_.EjectTexto();
      Cabecalho();
    }
  }
  const Decimal& SomaContas() const { return somaContas_; }

private:
  tRelSof1& r_;
  const OpcoesImpressaoPlano& o_;
  int largura_;
  QList<ColunaRelatorio> colunas_;
  QStringList saldos_;
  Decimal somaContas_;
};

// The blocks after the closing lines; a full page goes on without a header.
void TotaisPorContaECentroPlano(tRelSof1& r, const ResultadoPlanoContas& res, bool verContas) {
  auto linha = [&r] {
    if (r.texto.EjetarPagina) r.EjectTexto();
    return r.texto.LinhaAtualTexto + 1;
  };
  if (verContas && !res.totConta.empty()) {
    r.ImprimeTexto(1, linha(), QString(53, u'-'));
    r.ImprimeTexto(1, linha(), QStringLiteral("Total por Conta Bancaria"));
    const int l = linha();
    r.ImprimeTexto(1, l, QStringLiteral("Conta"));
    r.ImprimeTexto(10, l, QStringLiteral("      Receita"));
    r.ImprimeTexto(25, l, QStringLiteral("        Saída"));
    r.ImprimeTexto(40, l, QStringLiteral("        Saldo"));
    for (const TotalPlanoContas& t : res.totConta) {
      const int n = linha();
      r.ImprimeTexto(1, n, t.chave.left(10));
      r.ImprimeTexto(10, n, NumeroPlano(t.valRec, 13));
      r.ImprimeTexto(25, n, NumeroPlano(t.valPag, 13));
      r.ImprimeTexto(40, n, NumeroPlano(t.valRec + t.valPag, 13));
    }
  }
  if (!res.totCentro.empty()) {
    r.ImprimeTexto(1, linha(), QString(53, u'-'));
    r.ImprimeTexto(1, linha(), QStringLiteral("Total por Centro de Custo"));
    const int l = linha();
    r.ImprimeTexto(1, l, QStringLiteral("Centro de custo"));
    r.ImprimeTexto(40, l, QStringLiteral("        Saldo"));
    for (const TotalPlanoContas& t : res.totCentro) {
      const int n = linha();
      r.ImprimeTexto(1, n, t.chave.left(25));
      r.ImprimeTexto(40, n, NumeroPlano(t.valRec, 13));
    }
  }
}

QString TextoDoCampoPlano(const LinhaPlanoContas& l, const QString& campo) {
  const QString c = campo.toLower();
  if (c == QLatin1String("codpag")) return QString::number(l.codPag);
  if (c == QLatin1String("codseq")) return l.codSeq;
  if (c == QLatin1String("cencus")) return l.cenCus;
  if (c == QLatin1String("for")) return l.forn;
  if (c == QLatin1String("datven")) return l.datVen.toString(QStringLiteral("dd/MM/yyyy"));
  if (c == QLatin1String("datpag")) return l.datPag.toString(QStringLiteral("dd/MM/yyyy"));
  if (c == QLatin1String("datemi")) return l.datEmi.toString(QStringLiteral("dd/MM/yyyy"));
  if (c == QLatin1String("val")) return l.val.Formatar(2, true);
  if (c == QLatin1String("doc")) return l.doc;
  return {};
}

// -1, 0, 1 by one order field, each by its own kind.
int CompararCampoPlano(const LinhaPlanoContas& a, const LinhaPlanoContas& b, const QString& campo) {
  auto cmp = [](const auto& x, const auto& y) { return x < y ? -1 : (y < x ? 1 : 0); };
  const QString c = campo.toLower();
  if (c == QLatin1String("codpag")) return cmp(a.codPag, b.codPag);
  if (c == QLatin1String("datven")) return cmp(a.datVen, b.datVen);
  if (c == QLatin1String("datpag")) return cmp(a.datPag, b.datPag);
  if (c == QLatin1String("datemi")) return cmp(a.datEmi, b.datEmi);
  if (c == QLatin1String("val")) return cmp(a.val, b.val);
  return cmp(TextoDoCampoPlano(a, campo), TextoDoCampoPlano(b, campo));
}

void OrdenarPlano(std::vector<LinhaPlanoContas>& linhas, const QStringList& ordem) {
  std::stable_sort(linhas.begin(), linhas.end(), [&ordem](const LinhaPlanoContas& a, const LinhaPlanoContas& b) {
    for (const QString& campo : ordem) {
      const int c = CompararCampoPlano(a, b, campo);
      if (c != 0) return c < 0;
    }
    return false;
  });
}

void ItensRequisicaoPlano(tRelSof1& r, const LinhaPlanoContas& l, bool soDaConta) {
  const ResultadoPg itens = ExecutarMeu(
      QStringLiteral("select coalesce(rtrim(m.codbar), ''), coalesce(rtrim(m.mer), ''), (m.cod is not null)::int, "
                     "coalesce(i.qua, 0), coalesce(i.val, 0) from itereqma i left join mercador m on m.cod = i.codmer "
                     "where i.codreqmat = $1 and ($2 = 0 or i.codplacon = $3) order by i.cod"),
      {l.codReqMat, soDaConta ? 1 : 0, l.codPlaCon});
  for (int i = 0; i < itens.Linhas(); ++i) {
    const int n = r.texto.LinhaAtualTexto + 1;
    if (InteiroEm(itens, i, 2) == 1) {
      r.ImprimeTexto(10, n, TextoEm(itens, i, 0));
      r.ImprimeTexto(25, n, TextoEm(itens, i, 1).left(34));
    }
    const Decimal qua = DecimalEm(itens, i, 3), val = DecimalEm(itens, i, 4);
    r.ImprimeTexto(60, n, NumeroPlano(qua, 14));
    r.ImprimeTexto(75, n, NumeroPlano(val, 14));
    r.ImprimeTexto(90, n, NumeroPlano(qua * val, 14));
  }
}

void LinhaDetalhadaPlano(tRelSof1& r, const LinhaPlanoContas& l, const OpcoesImpressaoPlano& o) {
  const int n = r.texto.LinhaAtualTexto + 1;
  r.ImprimeTexto(1, n, QString::number(l.codPag));
  r.ImprimeTexto(10, n, l.numPar);
  r.ImprimeTexto(14, n, DataCurtaPlano(o.dataPagamento ? l.datPag : l.datEmi));
  r.ImprimeTexto(23, n, l.pag != 0 ? QStringLiteral("S") : QStringLiteral("N"));
  r.ImprimeTexto(25, n, DataCurtaPlano(l.datVen));
  r.ImprimeTexto(34, n, l.doc);
  r.ImprimeTexto(45, n, (o.visualizarCentro ? l.cenCus : l.obs).left(23));
  r.ImprimeTexto(70, n, l.codSeq.left(9));
  r.ImprimeTexto(80, n, l.plaCon.left(22));
  r.ImprimeTexto(103, n, l.codCat != 0 ? QString::number(l.codCat) : QString());
  r.ImprimeTexto(107, n, l.forn.left(14));
  r.ImprimeTexto(121, n, NumeroPlano(l.val, 13));
}

QList<ColunaRelatorio> ColunasDetalhadoPlano(const OpcoesImpressaoPlano& o) {
  return {{1, QStringLiteral("Pagar")},
          {10, QStringLiteral("Par")},
          {14, o.dataPagamento ? QStringLiteral("PgtoRcto") : QStringLiteral("Emissao")},
          {23, QStringLiteral("P")},
          {25, QStringLiteral("Vcto")},
          {34, QStringLiteral("Documento")},
          {45, o.visualizarCentro ? QStringLiteral("Centro Custo") : QStringLiteral("Obs")},
          {70, QStringLiteral("Sequência")},
          {80, QStringLiteral("Plano de Conta")},
          {103, QStringLiteral("C")},
          {107, QStringLiteral("Fornec/Cliente")},
          {121, QStringLiteral("        Valor")}};
}

QList<ColunaRelatorio> ColunasResumidoPlano(const ResultadoPlanoContas& res) {
  QList<ColunaRelatorio> colunas{{1, QStringLiteral("Plano de Conta")}};
  if (res.colunas.isEmpty()) {
    colunas.append({kColunaPeriodoPlano, QStringLiteral("        Valor")});
    return colunas;
  }
  for (int i = 0; i < res.colunas.size(); ++i) {
    const QString& c = res.colunas[i];
    const QString titulo = res.mensal ? QStringLiteral("     ") + c.mid(3, 2) + u'/' + c.mid(5)
                                      : QStringLiteral("        ") + c.mid(3);
    colunas.append({kColunaPeriodoPlano + kPassoPeriodoPlano * i, titulo});
  }
  return colunas;
}

// The totals at column 110 (detailed) or 50 (summary).
void FechamentoPlano(tRelSof1& r, const ResultadoPlanoContas& res, const OpcoesImpressaoPlano& o, bool detalhado,
                     const Decimal& somaContas) {
  const int c = detalhado ? 110 : 50;
  const Decimal total = res.somRec + res.somDes;
  int l = r.texto.LinhaAtualTexto;
  r.ImprimeTexto(c, ++l, detalhado ? QString(24, u'-') : QString(31, u'-'));
  r.ImprimeTexto(c, ++l, (detalhado ? QStringLiteral("Receitas: ") : QStringLiteral("Receitas.......: ")) +
                             NumeroPlano(res.somRec, 14));
  r.ImprimeTexto(c, ++l, (detalhado ? QStringLiteral("Despesas: ") : QStringLiteral("Despesas.......: ")) +
                             NumeroPlano(res.somDes, 14));
  l += 2;
  r.ImprimeTexto(c, l, (detalhado ? QStringLiteral("Total...: ") : QStringLiteral("Total..........: ")) +
                           NumeroPlano(total, 14));
  if (!detalhado && o.saldoInicial) {
    l += 2;
    r.ImprimeTexto(c, l, QStringLiteral("Total Acumulado: ") + NumeroPlano(total + somaContas, 14));
  }
  if (!o.saldoAnterior) return;
  const int ca = detalhado ? c : 51;
  r.ImprimeTexto(ca, ++l, (detalhado ? QStringLiteral("Anterior: ") : QStringLiteral("Saldo Anterior: ")) +
                              NumeroPlano(res.salAnt, 14));
  r.ImprimeTexto(ca, ++l, detalhado ? QString(24, u'-') : QString(30, u'-'));
  r.ImprimeTexto(ca, ++l, (detalhado ? QStringLiteral("Atual...: ") : QStringLiteral("Saldo Atual...: ")) +
                              NumeroPlano(res.salAnt + total, 14));
}

}  // namespace

int ColunaNivelPlano(int nivel, int tamanhoFonte) {
  const int k = tamanhoFonte > 0 ? int(std::nearbyint(14.0 / tamanhoFonte)) : 1;
  return nivel * k + 1;
}

void ImprimeDetalhadoPlano(tRelSof1& r, ResultadoPlanoContas& res, const OpcoesImpressaoPlano& o) {
  OrdenarPlano(res.linhas, o.ordem);
  IniciarRelatorioTexto(r, 8, kLarguraLargaPlano, nullptr);
  PaginaPlano pagina(r, o, kLarguraLargaPlano, ColunasDetalhadoPlano(o));
  pagina.Cabecalho();
  const QString campo = o.ordem.value(0);
  r.ImprimeTexto(110, pagina.Proxima(), QStringLiteral("Anterior: ") + NumeroPlano(res.salAnt, 14));
  Decimal grupo, corrido;
  QString lembrado;
  bool grupoAberto = false;
  const bool soDaConta = res.nomCodPlaCon == QLatin1String("CodPlaConIteReqMat");
  for (size_t i = 0; i < res.linhas.size(); ++i) {
    const LinhaPlanoContas& l = res.linhas[i];
    if (l.val != Decimal()) {
      grupo += l.val;
      corrido += l.val;
      lembrado = TextoDoCampoPlano(l, campo);
      grupoAberto = true;
      LinhaDetalhadaPlano(r, l, o);
      if (l.codReqMat > 0 && o.exibirItens) ItensRequisicaoPlano(r, l, soDaConta);
    }
    const bool fim = i + 1 == res.linhas.size();
    if (o.somar && grupoAberto && (fim || TextoDoCampoPlano(res.linhas[i + 1], campo) != lembrado)) {
      const int n = pagina.Proxima();
      r.ImprimeTexto(1, n, QStringLiteral("Total ") + o.legendaOrdem + u' ' + lembrado + QStringLiteral(": ") +
                               NumeroPlano(grupo, 13));
      r.ImprimeTexto(90, n, QStringLiteral("Saldo Parcial: ") + NumeroPlano(res.salAnt + corrido, 13));
      r.ImprimeTexto(1, n + 1, QString());
      grupo = Decimal();
      grupoAberto = false;
    }
    pagina.Quebrar(!fim);
  }
  FechamentoPlano(r, res, o, true, pagina.SomaContas());
  TotaisPorContaECentroPlano(r, res, o.verContas);
  r.finalizar(true);
}

void ImprimeResumidoPlano(tRelSof1& r, ResultadoPlanoContas& res, const OpcoesImpressaoPlano& o) {
  const bool periodos = !res.colunas.isEmpty();
  const int largura = periodos ? kLarguraLargaPlano : kLarguraEstreitaPlano;
  std::stable_sort(res.linhas.begin(), res.linhas.end(),
                   [](const LinhaPlanoContas& a, const LinhaPlanoContas& b) { return a.codSeq < b.codSeq; });
  IniciarRelatorioTexto(r, periodos ? 8 : 12, largura, nullptr);
  PaginaPlano pagina(r, o, largura, ColunasResumidoPlano(res));
  pagina.Cabecalho();
  QList<Decimal> totais(res.colunas.size());
  std::vector<const LinhaPlanoContas*> impressas;
  for (LinhaPlanoContas& l : res.linhas) {
    if (l.niv == 0) l.niv = 1;
    if (l.val != Decimal() && (o.nivel <= 0 || l.niv <= o.nivel)) impressas.push_back(&l);
  }
  for (size_t i = 0; i < impressas.size(); ++i) {
    const LinhaPlanoContas& l = *impressas[i];
    // Levels deeper than the styles take the deepest one's.
    const QFont estilo = o.estilos.isEmpty() ? QFont() : o.estilos.value(std::min<int>(l.niv, int(o.estilos.size())) - 1);
    if (!periodos) r.Estilo(estilo, true);
    const int n = pagina.Proxima();
    r.ImprimeTexto(ColunaNivelPlano(l.niv, estilo.pointSize()), n, l.codSeq);
    r.ImprimeTexto(18, n, l.plaCon);
    if (!periodos) {
      r.ImprimeTexto(kColunaPeriodoPlano, n, NumeroPlano(l.val, 13));
      r.Estilo(estilo, false);
    }
    for (int k = 0; k < l.periodos.size(); ++k) {
      r.ImprimeTexto(kColunaPeriodoPlano + kPassoPeriodoPlano * k, n, NumeroPlano(l.periodos[k], 12));
      if (l.niv == 1) totais[k] += l.periodos[k];
    }
    pagina.Quebrar(i + 1 < impressas.size());
  }
  if (periodos) {
    const int n = r.texto.LinhaAtualTexto + 2;
    for (int k = 0; k < totais.size(); ++k)
      r.ImprimeTexto(kColunaPeriodoPlano + kPassoPeriodoPlano * k, n, NumeroPlano(totais[k], 12));
  }
  FechamentoPlano(r, res, o, false, pagina.SomaContas());
  TotaisPorContaECentroPlano(r, res, o.verContas);
  r.finalizar(true);
}
