#include "production/planning/relatorios_situacao.h"

#include <QHash>
#include <cmath>

#include "business/envio_producao.h"
#include "business/sql_meu.h"
#include "production/planning/impressao_situacao.h"
#include "reports/engine/cabecalho_texto.h"
#include "reports/engine/rsof1.h"

namespace {

QString DataCurta(const QDate& d) { return d.toString(QStringLiteral("dd/MM")); }
QString DataTexto(const QDate& d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }
QString Dias(qint64 dias) { return QString::asprintf("%6d", int(dias)); }
double DiasDoTempo(const QString& tempo) { return QString(tempo).replace(u',', u'.').trimmed().toDouble(); }

// The operation's name as the reports show it: after its last "-".
QString NomeCurtoOperacao(const QString& nome) { return nome.section(u'-', -1).trimmed().left(14); }

// The reference's sheet (the product carrying it), operations by their order.
class FichasReferencias {
public:
  const std::vector<TempoFicha>& Da(const QString& codBar) {
    auto it = fichas_.find(codBar);
    if (it != fichas_.end()) return *it;
    std::vector<TempoFicha> v;
    const ResultadoPg r = ExecutarMeu(
        QStringLiteral("select o.codopepro, coalesce(o.tem, 0)::float8 from opeprome o "
                       "left join opepro p on p.cod = o.codopepro where o.codmerpro = $1 and o.codopepro is not null "
                       "order by p.ord, o.cod"),
        {RetornaMercadoriaFichaTecnica(codBar)});
    for (int l = 0; l < r.Linhas(); ++l) v.push_back({InteiroEm(r, l, 0), TextoEm(r, l, 1).toDouble()});
    return *fichas_.insert(codBar, v);
  }

private:
  QHash<QString, std::vector<TempoFicha>> fichas_;
};

// Whether the order's reference went into the operation (a transfer of its items there).
bool EntrouNaOperacao(const QString& codBar, int codOpePro, int codPedPro) {
  return ExecutarMeu(QStringLiteral("select 1 from transfer t join itetra i on i.codtra = t.cod "
                                    "join mercador m on m.cod = i.codmer where m.codbar = $1 and t.codetades = $2 "
                                    "and t.codpedpro = $3 limit 1"),
                     {codBar, codOpePro, codPedPro})
             .Linhas() > 0;
}

const OperacaoLinha* OperacaoDaLinha(const LinhaQuadro& l, int cod) {
  for (const OperacaoLinha& o : l.operacoes)
    if (o.cod == cod) return &o;
  return nullptr;
}

class ImpressaoQuadro {
public:
  ImpressaoQuadro(tRelSof1& r, const std::vector<LinhaQuadro>& linhas, const OpcoesRelatorioQuadro& o)
      : r_(r), linhas_(linhas), o_(o) {}
  void Posicao();
  void Atraso();

private:
  int& Linha() { return r_.texto.LinhaAtualTexto; }
  void Cabecalho(ImpressaoAcompanhamento qual, const TitulosColunas& titulos) {
    ImprimirCabecalhoAcompanhamento(r_, ModeloDoCabecalho(qual, o_.legenda), o_.filtros, titulos);
  }
  PrevisaoEtapa Previsao(const LinhaQuadro& l, const OperacaoLinha& op);
  void Pedido(const LinhaQuadro& l, int linha);
  void Etapa(const OperacaoLinha& op, int linha);
  void Atrasada(const LinhaQuadro& l, const OperacaoLinha& op, qint64 folga, const PrevisaoEtapa& p,
                const std::optional<QDate>& entrega);
  std::optional<QDate> DataEntrega(const LinhaQuadro& l, int codOpePro);
  template <class F>
  void PorLinha(ImpressaoAcompanhamento qual, const TitulosColunas& titulos, F porOperacao);

  tRelSof1& r_;
  const std::vector<LinhaQuadro>& linhas_;
  const OpcoesRelatorioQuadro& o_;
  FichasReferencias fichas_;
  std::optional<bool> comDatEnt_;
};

PrevisaoEtapa ImpressaoQuadro::Previsao(const LinhaQuadro& l, const OperacaoLinha& op) {
  const std::vector<TempoFicha>& ficha = fichas_.Da(l.codBar);
  QDate inicioPrimeira;
  if (!ficha.empty() && EntrouNaOperacao(l.codBar, ficha.front().codOpePro, l.codPedPro))
    if (const OperacaoLinha* primeira = OperacaoDaLinha(l, ficha.front().codOpePro)) inicioPrimeira = primeira->inicio;
  return PrevisaoOperacao(ficha, op.cod, inicioPrimeira, op.inicio, op.tempo);
}

void ImpressaoQuadro::Pedido(const LinhaQuadro& l, int linha) {
  r_.ImprimeTexto(7, linha, l.nomCli.left(17));
  r_.ImprimeTexto(25, linha, l.codPed);
  if (l.datPed.isValid()) r_.ImprimeTexto(35, linha, DataCurta(l.datPed));
  if (l.datPreFat.isValid()) r_.ImprimeTexto(42, linha, DataCurta(l.datPreFat));
  r_.ImprimeTexto(50, linha, l.mer.left(34));
}

void ImpressaoQuadro::Etapa(const OperacaoLinha& op, int linha) {
  r_.ImprimeTexto(85, linha, NomeCurtoOperacao(op.nome));
  r_.ImprimeTexto(100, linha, QString::number(*op.saldo));
  if (op.inicio.isValid()) r_.ImprimeTexto(110, linha, DataTexto(op.inicio));
}

// Every row, and in it every operation holding pieces from the last to the first.
template <class F>
void ImpressaoQuadro::PorLinha(ImpressaoAcompanhamento qual, const TitulosColunas& titulos, F porOperacao) {
  IniciarRelatorioTexto(r_, 8, 0, nullptr);
  r_.texto.ColunaSeguinteTexto = 1;
  Cabecalho(qual, titulos);
  for (size_t i = 0; i < linhas_.size(); ++i) {
    const LinhaQuadro& l = linhas_[i];
    for (auto op = l.operacoes.rbegin(); op != l.operacoes.rend(); ++op)
      if (op->saldo && *op->saldo != 0) porOperacao(l, *op);
    if (Linha() > 60 && i + 1 < linhas_.size()) {
      r_.EjectTexto();
      Cabecalho(qual, titulos);
    }
  }
  r_.finalizar(true);
}

void ImpressaoQuadro::Posicao() {
  const TitulosColunas titulos{{1, QStringLiteral("O.P.")},      {7, QStringLiteral("Cliente")},
                               {25, QStringLiteral("Pedido")},   {35, QStringLiteral("Dat")},
                               {42, QStringLiteral("Entrega")},  {50, QStringLiteral("Produto")},
                               {85, QStringLiteral("Etapa")},    {100, QStringLiteral("Saldo")},
                               {109, QStringLiteral("Início")},  {119, QStringLiteral("Previsão")},
                               {127, QStringLiteral("  Dias")}};
  PorLinha(ImpressaoAcompanhamento::Posicao, titulos, [this](const LinhaQuadro& l, const OperacaoLinha& op) {
    if (o_.operacao && op.cod != *o_.operacao) return;
    const int linha = ++Linha();
    r_.ImprimeTexto(1, linha, QString::number(l.codPedPro));
    Pedido(l, linha);
    Etapa(op, linha);
    const PrevisaoEtapa p = Previsao(l, op);
    if (!p.data) return;
    r_.ImprimeTexto(120, linha, DataCurta(*p.data));
    r_.ImprimeTexto(127, linha, Dias(o_.hoje.daysTo(*p.data)));
  });
}

// The delivery date of the operation's transfer, where transfers keep one.
std::optional<QDate> ImpressaoQuadro::DataEntrega(const LinhaQuadro& l, int codOpePro) {
  if (!comDatEnt_)
    comDatEnt_ = ExecutarMeu(QStringLiteral("select 1 from information_schema.columns where table_name = 'transfer' "
                                            "and column_name = 'datent'"))
                     .Linhas() > 0;
  if (!*comDatEnt_) return std::nullopt;
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select t.datent from transfer t join itetra i on i.codtra = t.cod join mercador m on "
                     "m.cod = i.codmer where m.codbar = $1 and t.codetades = $2 and t.codpedpro = $3 "
                     "order by t.cod limit 1"),
      {l.codBar, codOpePro, l.codPedPro});
  if (r.Linhas() == 0 || r.Nulo(0, 0)) return QDate();
  return QDate::fromString(TextoEm(r, 0, 0), Qt::ISODate);
}

void ImpressaoQuadro::Atrasada(const LinhaQuadro& l, const OperacaoLinha& op, qint64 folga, const PrevisaoEtapa& p,
                               const std::optional<QDate>& entrega) {
  const int linha = ++Linha();
  r_.ImprimeTexto(1, linha, QString::number(l.codPedPro));
  if (o_.modeloAtraso == 1) {
    Pedido(l, linha);
  } else {
    r_.ImprimeTexto(7, linha, l.codBar);
    r_.ImprimeTexto(20, linha, l.mer.left(19));
    bool ok = false;
    const int celula = op.centros.section(u',', 0, 0).trimmed().toInt(&ok);
    const ResultadoPg c = ExecutarMeu(
        QStringLiteral("select coalesce(c.cencus, ''), coalesce(f.fon, '') from cencus c "
                       "left join forneced f on f.cod = c.codfor where c.cod = $1"),
        {ok ? QVariant(celula) : QVariant()});
    if (c.Linhas() > 0) {
      r_.ImprimeTexto(40, linha, TextoEm(c, 0, 0).trimmed().left(44));
      if (!TextoEm(c, 0, 1).trimmed().isEmpty()) r_.ImprimeTexto(60, linha, TextoEm(c, 0, 1).trimmed());
    }
  }
  Etapa(op, linha);
  if (entrega) {
    if (entrega->isValid()) r_.ImprimeTexto(120, linha, DataCurta(*entrega));
    r_.ImprimeTexto(127, linha, Dias(-folga));
  } else {
    if (p.rotaInicio && p.data) r_.ImprimeTexto(120, linha, DataCurta(*p.data));
    r_.ImprimeTexto(127, linha, Dias(-folga));
  }
}

void ImpressaoQuadro::Atraso() {
  TitulosColunas titulos{{1, QStringLiteral("O.P.")}};
  if (o_.modeloAtraso == 1)
    titulos.insert(titulos.end(), {{7, QStringLiteral("Cliente")}, {25, QStringLiteral("Pedido")},
                                   {35, QStringLiteral("Dat")}, {42, QStringLiteral("Entrega")},
                                   {50, QStringLiteral("Produto")}});
  else
    titulos.insert(titulos.end(), {{7, QStringLiteral("Ref")}, {20, QStringLiteral("Produto")},
                                   {40, QStringLiteral("Centro de Custo")}, {60, QStringLiteral("Telefone")}});
  titulos.insert(titulos.end(), {{85, QStringLiteral("Etapa")}, {100, QStringLiteral("Saldo")},
                                 {109, QStringLiteral("Início")}, {119, QStringLiteral("Previsão")},
                                 {127, QStringLiteral("Atraso")}});
  PorLinha(ImpressaoAcompanhamento::Atraso, titulos, [this](const LinhaQuadro& l, const OperacaoLinha& op) {
    PrevisaoEtapa p = Previsao(l, op);
    // A start route without any time counts from the stage.
    if (p.rotaInicio && p.tempoTotal <= 0) p = PrevisaoOperacao({}, op.cod, {}, op.inicio, op.tempo);
    std::optional<qint64> folga;
    if (p.data) folga = o_.hoje.daysTo(*p.data);
    const std::optional<QDate> entrega = DataEntrega(l, op.cod);
    if (entrega && entrega->isValid()) folga = o_.hoje.daysTo(*entrega);
    if (!folga || *folga >= 0) return;
    Atrasada(l, op, *folga, p, entrega);
  });
}

}  // namespace

PrevisaoEtapa PrevisaoOperacao(const std::vector<TempoFicha>& ficha, int codOpePro, const QDate& inicioPrimeira,
                               const QDate& inicioEtapa, const QString& tempoEtapa) {
  PrevisaoEtapa p;
  if (inicioPrimeira.isValid() && !ficha.empty()) {
    for (const TempoFicha& t : ficha) {
      p.tempoTotal += t.tem;
      if (t.codOpePro == codOpePro) break;
    }
    p.rotaInicio = true;
    p.data = inicioPrimeira.addDays(qint64(std::trunc(p.tempoTotal)));
  } else if (inicioEtapa.isValid()) {
    p.data = inicioEtapa.addDays(qint64(std::trunc(DiasDoTempo(tempoEtapa))));
  }
  return p;
}

void ImprimirPosicao(tRelSof1& r, const std::vector<LinhaQuadro>& linhas, const OpcoesRelatorioQuadro& o) {
  ImpressaoQuadro(r, linhas, o).Posicao();
}

void ImprimirAtraso(tRelSof1& r, const std::vector<LinhaQuadro>& linhas, const OpcoesRelatorioQuadro& o) {
  ImpressaoQuadro(r, linhas, o).Atraso();
}

QString CentroDaColunaPlanejamento(const QString& centros) {
  bool ok = false;
  const int cod = centros.trimmed().toInt(&ok);
  if (!ok) return {};
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select coalesce(cencus, '') from cencus where cod = $1"), {cod});
  return r.Linhas() ? TextoEm(r, 0, 0).trimmed().left(14) : QString();
}
