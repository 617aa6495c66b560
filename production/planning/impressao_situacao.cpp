#include "production/planning/impressao_situacao.h"

#include <QHash>
#include <algorithm>

#include "production/planning/situacao_producao.h"
#include "reports/engine/cabecalho_texto.h"
#include "reports/engine/rsof1.h"

namespace {

QString Numero(const char* formato, double v) { return QString::asprintf(formato, v); }
QString Inteiro(const char* formato, int v) { return QString::asprintf(formato, v); }
QString DiaMes(const QDate& d) { return d.toString(QStringLiteral("dd/MM")); }
int Pecas(const Decimal& d) { return static_cast<int>(d.Arredondar(0).Bruto() / Decimal::Escala); }

// Text right after the last one printed on the line, one blank between.
void Depois(tRelSof1& r, const QString& texto) {
  r.ImprimeTexto(r.texto.ColunaSeguinteTexto + 1, r.texto.LinhaAtualTexto, texto);
}

struct Total {
  int som = 0;
  QString des, desOpe;
};

// Totals in the order their keys were first met.
struct Totais {
  QStringList chaves;
  QHash<QString, Total> valores;
  Total& Em(const QString& chave, const QString& des, const QString& desOpe = {}) {
    if (!valores.contains(chave)) {
      chaves << chave;
      valores.insert(chave, {0, des, desOpe});
    }
    return valores[chave];
  }
};

class ImpressaoSituacao {
public:
  ImpressaoSituacao(tRelSof1& r, const DadosSituacao& d, const OpcoesSituacao& o) : r_(r), d_(d), o_(o) {}
  void Imprimir();

private:
  int& Linha() { return r_.texto.LinhaAtualTexto; }
  void Cabecalho();
  void NovaPagina() {
    r_.EjectTexto();
    Cabecalho();
  }
  void CaberOuNovaPagina(int linhas) {
    if (!r_.SeCabe(linhas)) NovaPagina();
  }
  void Etapa(const EtapaOrdem& e);
  void Rodape(const EtapaOrdem& e);
  void TotaisCentros();
  void TotaisCentrosAgrupados();
  void TotalGrupo(int soma);
  void TotaisOperacoes();

  tRelSof1& r_;
  const DadosSituacao& d_;
  const OpcoesSituacao& o_;
  QDate inicioOrdem_, fimOrdem_;
  Totais centros_, operacoes_;
};

void ImpressaoSituacao::Cabecalho() {
  ImprimirCabecalhoAcompanhamento(
      r_, ModeloDoCabecalho(ImpressaoAcompanhamento::Situacao, o_.legenda), o_.filtros,
      {{1, QStringLiteral("O.P.")}, {10, QStringLiteral("Operacao")}, {26, QStringLiteral("CentroCusto")},
       {47, QStringLiteral("    Enviado")}, {60, QStringLiteral("  Concluido")}, {72, QStringLiteral("Saldo Dia")}});
}

void ImpressaoSituacao::Etapa(const EtapaOrdem& e) {
  const int linha = ++Linha();
  r_.ImprimeTexto(1, linha, QString::number(e.codPedPro));
  r_.ImprimeTexto(10, linha, e.opePro.left(15));
  r_.ImprimeTexto(26, linha, e.cenCus.left(20));
  r_.ImprimeTexto(47, linha, Numero("%5.0f", e.quaDes.ParaDouble()));
  Depois(r_, DiaMes(e.datIniCenCus));
  r_.ImprimeTexto(60, linha, Numero("%5.0f", e.quaOri.value_or(Decimal()).ParaDouble()));
  if (e.datFinCenCus.isValid()) Depois(r_, DiaMes(e.datFinCenCus));
  r_.ImprimeTexto(72, linha, Numero("%5.0f", e.quaSal.ParaDouble()));
  if (e.datIniCenCus.isValid()) {
    int dias = 0;
    if (e.datFinCenCus.isValid()) {
      dias = static_cast<int>(e.datIniCenCus.daysTo(e.datFinCenCus));
    } else if (e.sitDes == 2) {
      fimOrdem_ = e.datIniCenCus;
    } else {
      dias = static_cast<int>(e.datIniCenCus.daysTo(o_.hoje));
      fimOrdem_ = o_.hoje;
    }
    Depois(r_, Inteiro("%3d", dias));
    if (e.sitDes == 0) inicioOrdem_ = e.datIniCenCus;
  }
  const QString operacao = e.codOpePro ? QString::number(*e.codOpePro) : QString();
  centros_.Em(operacao + u'-' + e.codCenCusDes, e.cenCus, e.opePro).som += Pecas(e.quaSal);
  operacoes_.Em(operacao, e.opePro).som += Pecas(e.quaSal);
}

void ImpressaoSituacao::Rodape(const EtapaOrdem& e) {
  Linha() += 2;
  r_.ImprimeTexto(1, Linha(), QStringLiteral("Ref:"));
  const QList<ProdutoOrdem> produtos = d_.produtos.value(e.codPedPro);
  for (qsizetype i = 0; i < produtos.size(); ++i) {
    if (i > 0) ++Linha();
    r_.ImprimeTexto(7, Linha(), (produtos[i].codBar + QStringLiteral(" - ") + produtos[i].mer).left(60));
  }
  r_.ImprimeTexto(72, Linha(), QStringLiteral("Dias:"));
  // Without a start or an end the dates give no count.
  if (inicioOrdem_.isValid() && fimOrdem_.isValid())
    Depois(r_, Inteiro("%3d", static_cast<int>(inicioOrdem_.daysTo(fimOrdem_))));
  inicioOrdem_ = fimOrdem_ = QDate();
  if (!e.codPedSai.isEmpty()) {
    r_.ImprimeTexto(1, ++Linha(), d_.pedidoDeVenda ? QStringLiteral("Venda: ") : QStringLiteral("Pedido: "));
    Depois(r_, e.codPedSai);
    r_.ImprimeTexto(25, Linha(), QStringLiteral("Cliente: "));
    const auto p = d_.pedidos.constFind(e.codPedSai);
    if (p != d_.pedidos.constEnd() && p->clienteAchado)
      Depois(r_, QString::number(p->codCli) + u' ' + (o_.razaoSocial ? p->raz : p->fan));
  }
  r_.ImprimeTexto(1, ++Linha(), QString(80, u'-'));
}

void ImpressaoSituacao::TotalGrupo(int soma) {
  CaberOuNovaPagina(2);
  r_.ImprimeTexto(5, ++Linha(), QStringLiteral("Total"));
  r_.ImprimeTexto(39, Linha(), Inteiro("%4d", soma));
}

void ImpressaoSituacao::TotaisCentrosAgrupados() {
  QStringList chaves = centros_.chaves;
  std::sort(chaves.begin(), chaves.end());
  int soma = 0;
  QString anterior = QStringLiteral("0");
  bool primeiro = true;
  for (const QString& chave : chaves) {
    const Total& t = centros_.valores[chave];
    if (t.som == 0) continue;
    if (r_.texto.EjetarPagina) NovaPagina();
    const QString operacao = chave.section(u'-', 0, 0), centro = chave.section(u'-', 1);
    if (operacao != anterior) {
      if (!primeiro) TotalGrupo(soma);
      soma = 0;
      CaberOuNovaPagina(3);
      Linha() += 2;
      r_.ImprimeTexto(1, Linha(), operacao + QStringLiteral(" -"));
      r_.ImprimeTexto(5, Linha(), t.desOpe);
    }
    CaberOuNovaPagina(2);
    r_.ImprimeTexto(5, ++Linha(), centro);
    r_.ImprimeTexto(9, Linha(), t.des);
    r_.ImprimeTexto(39, Linha(), Inteiro("%4d", t.som));
    soma += t.som;
    anterior = operacao;
    primeiro = false;
  }
  if (!primeiro) TotalGrupo(soma);
}

void ImpressaoSituacao::TotaisCentros() {
  CaberOuNovaPagina(3);
  Linha() += 2;
  r_.ImprimeTexto(1, Linha(), QStringLiteral("Total por Centro de Custo"));
  if (o_.agruparPorOperacao) {
    TotaisCentrosAgrupados();
    return;
  }
  for (const QString& chave : centros_.chaves) {
    const Total& t = centros_.valores[chave];
    if (t.som == 0) continue;
    if (r_.texto.EjetarPagina) NovaPagina();
    r_.ImprimeTexto(1, ++Linha(), chave.section(u'-', 1));
    r_.ImprimeTexto(7, Linha(), t.des);
    r_.ImprimeTexto(35, Linha(), Inteiro("%4d", t.som));
  }
}

void ImpressaoSituacao::TotaisOperacoes() {
  CaberOuNovaPagina(3);
  Linha() += 2;
  r_.ImprimeTexto(1, Linha(), QStringLiteral("Total por Operação de Produção"));
  int emProducao = 0;
  for (const QString& chave : operacoes_.chaves) {
    const Total& t = operacoes_.valores[chave];
    if (t.som == 0) continue;
    // The end of production holds finished goods, not pieces in production.
    if (d_.operacoes.value(chave.toInt()).tip != 2) emProducao += t.som;
    if (r_.texto.EjetarPagina) NovaPagina();
    r_.ImprimeTexto(1, ++Linha(), chave);
    r_.ImprimeTexto(5, Linha(), t.des);
    r_.ImprimeTexto(35, Linha(), Inteiro("%4d", t.som));
  }
  if (emProducao <= 0) return;
  CaberOuNovaPagina(3);
  Linha() += 2;
  r_.ImprimeTexto(1, Linha(), QStringLiteral("Total de peças em produção:"));
  r_.ImprimeTexto(35, Linha(), Inteiro("%4d", emProducao));
}

void ImpressaoSituacao::Imprimir() {
  IniciarRelatorioTexto(r_, 12, 0, nullptr);
  r_.texto.ColunaSeguinteTexto = 1;
  Cabecalho();
  const auto& etapas = d_.etapas;
  for (size_t i = 0; i < etapas.size(); ++i) {
    const EtapaOrdem& e = etapas[i];
    if (e.cenCus.isEmpty()) continue;
    Etapa(e);
    size_t proxima = i + 1;
    while (proxima < etapas.size() && etapas[proxima].cenCus.isEmpty() && etapas[proxima].codPedPro == e.codPedPro)
      ++proxima;
    const bool ultimaDaOrdem = proxima >= etapas.size() || etapas[proxima].codPedPro != e.codPedPro;
    if (ultimaDaOrdem) Rodape(e);
    if (Linha() > 60 && proxima < etapas.size()) NovaPagina();
  }
  TotaisCentros();
  TotaisOperacoes();
  r_.finalizar(true);
}

}  // namespace

ModeloCabecalho ModeloDoCabecalho(ImpressaoAcompanhamento qual, const QString& legenda) {
  switch (qual) {
    case ImpressaoAcompanhamento::Situacao: return {1, 59, 74, 80, legenda, 'A'};
    case ImpressaoAcompanhamento::Movimentacao: return {1, 59, 74, 150, legenda, 'A'};
    case ImpressaoAcompanhamento::Atraso:
      return {2, 111, 126, 132, legenda + QStringLiteral(" - Ordens de Produção em Atraso"), 'B'};
    case ImpressaoAcompanhamento::Posicao:
      return {2, 111, 126, 132, legenda + QStringLiteral(" - Posição das Ordens de Produção"), 'B'};
    case ImpressaoAcompanhamento::Planejamento: return {1, 111, 126, 132, QStringLiteral("Planejamento de Produção"), 'B'};
    case ImpressaoAcompanhamento::Programacao: return {1, 59, 74, 80, QStringLiteral("Programação Produção"), 0};
  }
  return {};
}

QStringList LinhasDoFiltro(const FiltrosImpressos& f, char conjunto) {
  const bool a = conjunto == 'A';
  QStringList l;
  if (!f.ordemInicial.isEmpty())
    l << QStringLiteral("Ordem de Corte: ") + f.ordemInicial + (a ? QStringLiteral(" ate ") : QStringLiteral(" ")) +
             f.ordemFinal;
  if (!f.referencia.isEmpty())
    l << (a ? QStringLiteral("Referencia....: ") : QStringLiteral("Produto.......: ")) + f.referencia +
             (a ? QStringLiteral(" - ") : QStringLiteral(" ")) + f.produto;
  if (!f.secao.isEmpty()) l << QStringLiteral("Seção.........: ") + f.secao + u' ' + f.descSecao;
  if (!f.subSecao.isEmpty())
    l << (a ? QStringLiteral("Sub-Seção.....: ") : QStringLiteral("Sub Seção.....: ")) + f.subSecao + u' ' +
             f.descSubSecao;
  if (!f.marca.isEmpty())
    l << QStringLiteral("Marca.........: ") + f.marca + (a ? QStringLiteral(" - ") : QStringLiteral(" ")) + f.descMarca;
  if (!f.colecao.isEmpty())
    l << QStringLiteral("Coleção.......: ") + (f.colecaoComCodigo ? f.colecao + u' ' : QString()) + f.descColecao;
  if (!f.pedido.isEmpty()) l << (a ? QStringLiteral("Venda/Pedido..: ") : QStringLiteral("Venda.........: ")) + f.pedido;
  if (a) {
    l << QStringLiteral("Status........: ") + f.status;
    return l;
  }
  l << QStringLiteral("Entregue......: ") + f.entregue;
  if (!f.cliente.isEmpty()) l << QStringLiteral("Cliente.......: ") + f.cliente + u' ' + f.descCliente;
  return l;
}

int ImprimirCabecalhoAcompanhamento(tRelSof1& r, const ModeloCabecalho& m, const QStringList& filtros,
                                    const TitulosColunas& titulos) {
  int& linha = r.texto.LinhaAtualTexto;
  linha = std::max(linha, m.linhaTitulo);
  linha = ImprimirCabecalhoTexto(r, m.titulo, m.colunaData, m.colunaPagina);
  r.ImprimeTexto(1, ++linha, QString(m.largura, u'-'));
  for (const QString& f : filtros) r.ImprimeTexto(1, ++linha, f);
  r.ImprimeTexto(1, ++linha, QString(m.largura, m.conjuntoFiltro == 0 ? u'-' : u'='));
  if (titulos.empty()) return linha;
  ++linha;
  for (const auto& [coluna, titulo] : titulos) r.ImprimeTexto(coluna, linha, titulo);
  r.ImprimeTexto(1, ++linha, QString(m.largura, u'-'));
  return linha;
}

void ImprimirSituacao(tRelSof1& r, const DadosSituacao& dados, const OpcoesSituacao& opcoes) {
  ImpressaoSituacao(r, dados, opcoes).Imprimir();
}
