#include "finance/treasury/livro/livro_caixa.h"

#include <algorithm>
#include <set>

#include "foundation/texto/numeros.h"

namespace {
const char* const kDiferencaTrocaLivro = "Diferença de troca de cheque devolvido";
constexpr int kTipoRecebimentoDinheiro = 14;   // already counted from the money rows
}  // namespace

FormaLivroCaixa ClassificarDinheiroLivro(int codBan, const QDate& bomPara, const QDate& dataRelatorio) {
  if (codBan >= 901 && codBan <= 998) return FormaLivroCaixa::Cartao;
  if (codBan > 1000) return FormaLivroCaixa::Dinheiro;
  return bomPara == dataRelatorio ? FormaLivroCaixa::CheVista : FormaLivroCaixa::Predata;
}

QString TipoDinheiroLivro(FormaLivroCaixa forma) {
  switch (forma) {
    case FormaLivroCaixa::Cartao: return QStringLiteral("Cartão   ");
    case FormaLivroCaixa::Dinheiro: return QStringLiteral("Dinheiro ");
    case FormaLivroCaixa::CheVista: return QStringLiteral("CheVista ");
    case FormaLivroCaixa::Predata: return QStringLiteral("Prédata  ");
  }
  return {};
}

SomasLivroCaixa SomarLivroCaixa(const DiaLivroCaixa& dia, const QDate& dataRelatorio) {
  SomasLivroCaixa s;
  std::set<int> vistos;   // the joins repeat a row: each one counts once
  for (const DinheiroLivro& d : dia.dinheiro) {
    if (d.obsReceber.trimmed() == QString::fromUtf8(kDiferencaTrocaLivro)) continue;
    if (!vistos.insert(d.codChRec).second) continue;
    s.listados.push_back(d.codChRec);
    switch (ClassificarDinheiroLivro(d.codBan, d.bomPara, dataRelatorio)) {
      case FormaLivroCaixa::Cartao:
        s.totalCartao += d.valor;
        s.cartoes[d.codBan] += d.valor;
        break;
      case FormaLivroCaixa::Dinheiro: s.SomaEntDin += d.valor; break;
      case FormaLivroCaixa::CheVista: s.chequesVista += d.valor; break;
      case FormaLivroCaixa::Predata: s.chequesPredata += d.valor; break;
    }
  }
  for (const Decimal& v : dia.recebidosConta) s.SomaEntDin += v;
  for (const Decimal& v : dia.pagosConta) s.SomaSaiDin += v;
  for (const LancamentoLivro& l : dia.lancamentos) {
    if (l.tipo == kTipoRecebimentoDinheiro) continue;
    if (l.valor < Decimal())
      s.SomaSaiDin += -l.valor;
    else
      s.SomaEntDin += l.valor;
    if (l.tipo == 7 && l.trocoVinculado) s.troco += l.valor;
  }
  s.SaldoAnt = dia.saldoAnterior;
  s.ValDinCai = s.SaldoAnt + s.SomaEntDin - s.SomaSaiDin;
  return s;
}

Decimal TaxaCartaoLivro(const Decimal& soma, const Decimal& porAdm) { return ArredondarValor(porAdm * soma / Decimal(100)); }

ClasseVendaLivro ClassificarVendaLivro(const QDate& dataVenda, bool temReceber, const std::vector<ParcelaVendaLivro>& parcelas) {
  if (!temReceber) return ClasseVendaLivro::SemFinanceiro;
  for (const ParcelaVendaLivro& p : parcelas) {
    if (!p.paga) return ClasseVendaLivro::Carteira;
    if (p.pagamento != dataVenda) return ClasseVendaLivro::Prazo;
    if (std::any_of(p.chequesBomPara.begin(), p.chequesBomPara.end(), [&](const QDate& d) { return d != dataVenda; }))
      return ClasseVendaLivro::Prazo;
  }
  return ClasseVendaLivro::Vista;
}

QString MarcaVendaLivro(bool vendaEncontrada, const QDate& dataVenda, const QDate& dataRelatorio) {
  if (!vendaEncontrada) return QStringLiteral("R");
  return dataVenda == dataRelatorio ? QStringLiteral("V") : QStringLiteral("P");
}

TrocasDoDiaLivro ListarTrocasLivro(const std::vector<TrocaChequeLivro>& lidas, int conta, const QDate& dataRelatorio) {
  TrocasDoDiaLivro t;
  std::set<int> recebidos;
  for (const TrocaChequeLivro& l : lidas) {
    if (!l.devolvido && !recebidos.insert(l.codChRec).second) continue;
    t.linhas.push_back(l);
    if (l.devolvido) continue;
    if (l.codBan < 900)
      (l.bomPara > dataRelatorio ? t.chequesPredata : t.chequesVista) += l.valor;
    else if (l.codBan == conta + 1000)
      t.dinheiro += l.valor;
  }
  return t;
}
