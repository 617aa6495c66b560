#include "sales/order/itementry/precos_item.h"

#include "foundation/texto/numeros.h"
#include "masterdata/prices/preco.h"
#include "sales/order/itementry/formato_item.h"

namespace {
const Decimal kCemPrecoItem(100);

QString ComissaoTexto(const Decimal& v) { return FormatarValorItem(QStringLiteral("%5.2f"), v); }
QString ValorDezDuas(const Decimal& v) { return FormatarValorItem(QStringLiteral("%10.2f"), v); }
}  // namespace

QString NormalizarNumTab(const QString& numTab) {
  const QString t = numTab.trimmed();
  return t == QLatin1String("0") ? QString() : t;
}

PropostaPrecoItem ProporPrecoItem(const EntradaPrecoItem& e, const ProdutoPrecoItem& produto, bool tabelaExiste,
                                  const std::optional<LinhaTabelaPrecoItem>& linha) {
  PropostaPrecoItem r;
  if (e.Alterando && !e.ValVenAtuAtual.trimmed().isEmpty()) {
    r.mantido = true;
    return r;
  }
  if (produto.ValVenColuna) {
    const Decimal p = *produto.ValVenColuna;
    r.ePorCom = ComissaoTexto(e.PorComPad != Decimal() ? e.PorComPad : produto.PorComColuna);
    r.ValVen = p + p * e.PorRea / kCemPrecoItem;
    r.eValVenAtu = FormatarValorItem(e.ForVal, r.ValVen);
  } else {
    r.eValVenAtu = QStringLiteral("0");
    r.ePorCom = ComissaoTexto(e.PorComPad);
    if (tabelaExiste && linha) {
      r.ValVen = PrecoEfetivoTabela(linha->ValVen, linha->ValPro, e.PorRea);
      r.vValVenPro = linha->ValPro > Decimal();
      r.eValVenAtu = ValorDezDuas(r.ValVen);
      if (linha->PorCom) r.ePorCom = ComissaoTexto(*linha->PorCom);
    }
  }
  if (e.TipMov == QLatin1String("CadPedSai")) r.eValHabilitado = r.ValVen != Decimal() ? e.vMudValUni : true;
  if (e.TipMov == QLatin1String("CadTraPro")) {
    r.ValVen = produto.ValCus;
    r.eValVenAtu = ValorDezDuas(Decimal());
  } else if (e.TipMov == QLatin1String("CadPedEnt") ||
             (e.TipMov == QLatin1String("CadReqMat") && e.CadReqMatValCus)) {
    r.ValVen = produto.ValCus;
    r.eValVenAtu = ValorDezDuas(produto.ValCus);
  }
  r.eValCus = FormatarValorItem(e.ForCus, produto.ValCusCal > Decimal() ? produto.ValCusCal : produto.ValCus);
  return r;
}

DescontosItem CalcularDescontosItem(const Decimal& V, const Decimal& P, const Decimal& D, bool vPag,
                                    const QString& ForVal) {
  DescontosItem r;
  const Decimal E = V * P / kCemPrecoItem;
  if (!vPag) r.eVal = FormatarValorItem(ForVal, V - E - D);
  r.eValPorDes = FormatarValorItem(QStringLiteral("%7.2f"), E);
  r.eValTotDes = FormatarValorItem(QStringLiteral("%7.2f"), D + E);
  return r;
}

QString DescontoPeloValorUnitario(const Decimal& atual, const Decimal& unitario) {
  return FormatarValorItem(QStringLiteral("%7.2f"), atual - unitario);
}

QString BaseCalculoItem(const Decimal& quantidade, const Decimal& unitario) {
  return FormatarValorItem(QStringLiteral("%n"), quantidade * unitario);
}

QString ValorImpostoItem(const Decimal& base, const Decimal& porBase, const Decimal& aliquota) {
  return FormatarValorItem(QStringLiteral("%6.2f"), base * (porBase / kCemPrecoItem) * aliquota / kCemPrecoItem);
}

std::optional<QString> ValorPelaQuantidadeFornecedor(const Decimal& Qf, const Decimal& Vf, const Decimal& Q,
                                                     const QString& ForVal) {
  if (Qf <= Decimal() || Vf <= Decimal() || Q <= Decimal()) return std::nullopt;
  return FormatarValorItem(ForVal, Qf * Vf / Q);
}

ConversaoFornecedor ConverterFornecedor(const Decimal& FatConUni, const Decimal& Qf, const Decimal& Vf,
                                        const QString& ForQua, const QString& ForVal) {
  ConversaoFornecedor r;
  r.eQua = FormatarValorItem(ForQua, FatConUni * Qf);
  if (FatConUni > Decimal()) r.eVal = FormatarValorItem(ForVal, Vf / FatConUni);
  return r;
}

QString CodigoLidoCompleto(const QString& codigo) {
  if (codigo.size() == 12 && codigo.startsWith(QLatin1String("0000"))) return QLatin1Char('0') + codigo;
  return codigo;
}

bool EtiquetaBalanca(const QString& codigo) {
  return codigo.size() == 13 && codigo.startsWith(QLatin1Char('2'));
}

EtiquetaPreco LerEtiquetaPreco(const QString& codigo) {
  EtiquetaPreco r;
  r.referencia = codigo.mid(1, 4);
  r.total = Decimal(codigo.mid(5, 7).toInt()) / kCemPrecoItem;
  return r;
}

std::optional<Decimal> QuantidadeEtiquetaPreco(const Decimal& total, const Decimal& unitario) {
  if (unitario <= Decimal()) return std::nullopt;
  const Decimal tolerancia = Decimal::DeBruto(Decimal::Escala / 100);
  Decimal q = (total / unitario).Arredondar(3);
  while (q * unitario < total - tolerancia) q += tolerancia;
  while (q * unitario > total + tolerancia) q -= tolerancia;
  return q;
}

EtiquetaPeso LerEtiquetaPeso(const QString& codigo) {
  EtiquetaPeso r;
  r.codigo = codigo.mid(1, 6).toInt();
  r.quantidade = codigo.mid(7, 5).toInt();
  return r;
}

Decimal QuantidadeEtiquetaPeso(int quantidade, const QString& unidade) {
  const Decimal q(quantidade);
  return unidade.trimmed().toUpper() == QLatin1String("KG") ? q / Decimal(1000) : q;
}

bool QuantidadeItemAceita(const QString& texto) {
  const QString t = texto.trimmed();
  if (t.size() == 6) {
    bool inteiro = false;
    t.toLongLong(&inteiro);
    if (inteiro) return false;
  }
  const Decimal q = ConverterMoeda(t);
  return q > Decimal() && q <= Decimal(999999);
}

Decimal PercentualDescontoItem(const Decimal& desconto, const Decimal& atual) {
  // Without a current value any discount is the whole of it.
  if (atual == Decimal()) return desconto > Decimal() ? kCemPrecoItem : Decimal();
  return desconto / atual * kCemPrecoItem;
}
