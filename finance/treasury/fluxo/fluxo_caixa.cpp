#include "finance/treasury/fluxo/fluxo_caixa.h"

#include <algorithm>

namespace {

QString ZerosFluxo(int numero, int largura) { return QString::number(numero).rightJustified(largura, u'0'); }

// The sums of one projection day.
struct DiaFluxo {
  Decimal cheques, receber, pedidos, emitidos, pagar, debitos, ordens;
};

class ProjecaoFluxo {
public:
  ProjecaoFluxo(const FiltrosFluxo& f, const FontesFluxo& fontes) : f_(f), fontes_(fontes) {}

  ResultadoFluxo Executar(const std::vector<ContaFluxo>& contas) {
    Contas(contas);
    saldo_ = r_.saldoInicial;
    for (const QDate& dia : DiasProjecaoFluxo(f_.inicio, f_.fim, f_.intervalo)) Dia(dia);
    r_.saldoFinal = saldo_;
    TotalGeral();
    Restante();
    return std::move(r_);
  }

private:
  // Receipts are expected the average delay after their own date.
  QDate Esperada(const ItemFluxo& i) const { return i.data.addDays(f_.atraso); }
  bool DentroDoDescarte(const QDate& esperada) const { return esperada.daysTo(f_.hoje) <= f_.descarte; }

  void Linha(const QString& tipo, const QString& descricao, const Decimal& valor, const QString& data = {}) {
    r_.linhas.push_back({tipo, QString(), data, descricao, QString(), valor, 0});
  }
  void Item(const ItemFluxo& i, const QDate& data, const Decimal& valor, int conta = 0) {
    const QString tipo = NomeTipoFluxo(i.tipo);
    r_.linhas.push_back({tipo, i.referencia, data.toString(QStringLiteral("dd/MM/yyyy")), i.descricao.left(30),
                         i.observacao, valor, conta});
    if (i.tipo != TipoItemFluxo::Ped && i.tipo != TipoItemFluxo::OrdCom) r_.movimentos.push_back({tipo, valor, data});
  }
  void TotalSePositivo(const QString& nivel, const QString& texto, const Decimal& valor) {
    if (valor > Decimal()) Linha(nivel, texto, valor);
  }

  void Contas(const std::vector<ContaFluxo>& contas) {
    for (const ContaFluxo& c : contas) {
      r_.SalCc[c.cod] = c.saldo;
      if (f_.naoVisualizarContas || !c.entraFluxo) continue;
      r_.linhas.push_back({QStringLiteral("ConCc"), ZerosFluxo(c.cod, 6), QStringLiteral("SaldoAtual"),
                           ZerosFluxo(c.cod, 3) + QStringLiteral(" - ") + c.banco + QStringLiteral(" - ") + c.numero,
                           QString(), c.saldo, c.cod});
      r_.saldoInicial += c.saldo;
    }
    TotalSePositivo(QStringLiteral("Nivel4"), QStringLiteral("Saldo em Conta Corrente"), r_.saldoInicial);
  }

  void Recebidos(const QDate& dia, DiaFluxo& d) {
    const auto& fonte = fontes_.recebidos;
    for (; recebidos_ < fonte.size() && Esperada(fonte[recebidos_]) <= dia; ++recebidos_) {
      const ItemFluxo& i = fonte[recebidos_];
      const QDate esperada = Esperada(i);
      if (i.conciliado || !DentroDoDescarte(esperada) || f_.naoVisualizarReceber) continue;
      if (i.tipo == TipoItemFluxo::Cartao) {
        // The operator keeps its fee: the flow sees the net, the card
        // totals the face value.
        Item(i, esperada, LiquidoCartao(i.valor, i.porAdm));
        r_.SomaEntCar += i.valor;
        r_.cartoes[i.operadora] += i.valor;
        r_.comCartao = true;
        continue;
      }
      Item(i, esperada, i.valor);
      d.cheques += i.valor;
      r_.TotSomCheRec += i.valor;
    }
  }

  void Receber(const QDate& dia, DiaFluxo& d) {
    const auto& fonte = fontes_.receber;
    for (; receber_ < fonte.size() && Esperada(fonte[receber_]) <= dia; ++receber_) {
      const ItemFluxo& i = fonte[receber_];
      const QDate esperada = Esperada(i);
      if (!DentroDoDescarte(esperada) || f_.naoVisualizarReceber) continue;
      Item(i, esperada, i.valor);
      d.receber += i.valor;
      (i.comBoleto ? r_.TotSomBol : r_.TotSomCar) += i.valor;
    }
  }

  // Orders count once, on the first projection day on or after the day
  // they are expected (customer orders after the average delay too).
  void Pedidos(const QDate& dia, DiaFluxo& d) {
    const auto& fonte = fontes_.pedidos;
    for (; pedidos_ < fonte.size() && Esperada(fonte[pedidos_]) <= dia; ++pedidos_) {
      const ItemFluxo& i = fonte[pedidos_];
      if (f_.semPedidos || i.valor <= Decimal()) continue;
      Item(i, i.data, i.valor);
      d.pedidos += i.valor;
    }
  }

  void Emitidos(const QDate& dia, DiaFluxo& d, std::map<int, Decimal>& debCre) {
    const auto& fonte = fontes_.emitidos;
    for (; emitidos_ < fonte.size() && fonte[emitidos_].data <= dia; ++emitidos_) {
      const ItemFluxo& i = fonte[emitidos_];
      if (i.conciliado || f_.naoVisualizarPagar) continue;
      Item(i, i.data, i.valor, i.conta);
      debCre[i.conta] -= i.valor;
      d.emitidos += i.valor;
      r_.TotSomCheEmi += i.valor;
    }
  }

  void Pagar(const QDate& dia, DiaFluxo& d, std::map<int, Decimal>& debCre) {
    const auto& fonte = fontes_.pagar;
    for (; pagar_ < fonte.size() && fonte[pagar_].data <= dia; ++pagar_) {
      const ItemFluxo& i = fonte[pagar_];
      if (f_.naoVisualizarPagar) continue;
      if (i.conta < 1) {
        Item(i, i.data, i.valor);
        d.pagar += i.valor;
        continue;
      }
      Item(i, i.data, i.valor, i.conta);
      debCre[i.conta] -= i.valor;
      d.debitos += i.valor;
    }
  }

  void Ordens(const QDate& dia, DiaFluxo& d) {
    const auto& fonte = fontes_.ordens;
    for (; ordens_ < fonte.size() && fonte[ordens_].data <= dia; ++ordens_) {
      const ItemFluxo& i = fonte[ordens_];
      if (f_.semOrdensCompra) continue;
      Item(i, i.data, i.valor);
      d.ordens += i.valor;
    }
  }

  void Dia(const QDate& dia) {
    DiaFluxo d;
    std::map<int, Decimal> debCre;
    Recebidos(dia, d);
    TotalSePositivo(QStringLiteral("Nivel5"), QStringLiteral("Total de Cheques Recebidos"), d.cheques);
    Receber(dia, d);
    Pedidos(dia, d);
    TotalSePositivo(QStringLiteral("Nivel5"), QStringLiteral("Total de Contas a Receber"), d.receber + d.pedidos);
    TotalSePositivo(QStringLiteral("Nivel4"), QStringLiteral("Total a Receber"), d.receber + d.cheques + d.pedidos);
    Emitidos(dia, d, debCre);
    TotalSePositivo(QStringLiteral("Nivel5"), QStringLiteral("Total de Cheques Emitidos"), d.emitidos);
    Pagar(dia, d, debCre);
    Ordens(dia, d);
    TotalSePositivo(QStringLiteral("Nivel5"), QStringLiteral("Total de Contas a Pagar"), d.pagar + d.debitos + d.ordens);
    TotalSePositivo(QStringLiteral("Nivel4"), QStringLiteral("Total a Pagar"), d.pagar + d.emitidos + d.ordens);
    for (const auto& [conta, valor] : debCre) r_.SalCc[conta] += valor;
    // Orders alone never move the balance: they are no money yet.
    if (d.pagar + d.emitidos + d.receber + d.cheques + d.debitos > Decimal()) {
      saldo_ = saldo_ - d.pagar - d.emitidos - d.debitos - d.ordens + d.pedidos + d.receber + d.cheques;
      Linha(QStringLiteral("Nivel3"), QStringLiteral("Saldo Ate Dia"), saldo_, dia.toString(QStringLiteral("dd/MM/yyyy")));
    }
  }

  void TotalGeral() {
    Decimal total = r_.saldoInicial;
    for (const LinhaFluxo& l : r_.linhas) {
      const bool entra = l.tipo == QLatin1String("CheRec") || l.tipo == QLatin1String("ConRec") ||
                         l.tipo == QStringLiteral("Cartão") || l.tipo == QLatin1String("Ped");
      const bool sai = l.tipo == QLatin1String("CheEmi") || l.tipo == QLatin1String("ConPag") || l.tipo == QLatin1String("OrdCom");
      if (entra && !f_.naoVisualizarReceber) total += l.valor;
      if (sai && !f_.naoVisualizarPagar) total -= l.valor;
    }
    r_.total = total;
    r_.linhas.push_back({QString(), QString(), QString(), QString(), QString(), total, 0});
  }

  // What the sources hold after the period, by the same tests; orders are
  // no part of it.
  void Restante() {
    for (; recebidos_ < fontes_.recebidos.size(); ++recebidos_) {
      const ItemFluxo& i = fontes_.recebidos[recebidos_];
      if (!i.conciliado && DentroDoDescarte(Esperada(i)) && !f_.naoVisualizarReceber) r_.vSomCreRes += i.valor;
    }
    for (; receber_ < fontes_.receber.size(); ++receber_) {
      const ItemFluxo& i = fontes_.receber[receber_];
      if (DentroDoDescarte(Esperada(i)) && !f_.naoVisualizarReceber) r_.vSomCreRes += i.valor;
    }
    for (; emitidos_ < fontes_.emitidos.size(); ++emitidos_) {
      const ItemFluxo& i = fontes_.emitidos[emitidos_];
      if (!i.conciliado && !f_.naoVisualizarPagar) r_.vSomDebRes += i.valor;
    }
    for (; pagar_ < fontes_.pagar.size(); ++pagar_)
      if (!f_.naoVisualizarPagar) r_.vSomDebRes += fontes_.pagar[pagar_].valor;
  }

  const FiltrosFluxo& f_;
  const FontesFluxo& fontes_;
  ResultadoFluxo r_;
  Decimal saldo_;
  size_t recebidos_ = 0, receber_ = 0, pedidos_ = 0, emitidos_ = 0, pagar_ = 0, ordens_ = 0;
};

}  // namespace

QString NomeTipoFluxo(TipoItemFluxo tipo) {
  switch (tipo) {
    case TipoItemFluxo::CheRec: return QStringLiteral("CheRec");
    case TipoItemFluxo::Cartao: return QStringLiteral("Cartão");
    case TipoItemFluxo::ConRec: return QStringLiteral("ConRec");
    case TipoItemFluxo::Ped: return QStringLiteral("Ped");
    case TipoItemFluxo::CheEmi: return QStringLiteral("CheEmi");
    case TipoItemFluxo::ConPag: return QStringLiteral("ConPag");
    case TipoItemFluxo::OrdCom: return QStringLiteral("OrdCom");
  }
  return {};
}

std::vector<QDate> DiasProjecaoFluxo(const QDate& inicio, const QDate& fim, int intervalo) {
  std::vector<QDate> dias;
  const int passo = std::max(1, intervalo);
  for (QDate d = inicio; d.isValid() && d <= fim;) {
    dias.push_back(d);
    if (d == fim) break;
    d = std::min(d.addDays(passo), fim);
  }
  return dias;
}

Decimal LiquidoCartao(const Decimal& valor, const Decimal& porAdm) {
  return (valor * (Decimal(100) - porAdm) / Decimal(100)).Arredondar(2);
}

ResultadoFluxo ProjetarFluxoCaixa(const FiltrosFluxo& f, const std::vector<ContaFluxo>& contas, const FontesFluxo& fontes) {
  return ProjecaoFluxo(f, fontes).Executar(contas);
}
