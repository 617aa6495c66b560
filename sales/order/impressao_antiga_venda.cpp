#include "sales/order/impressao_antiga_venda.h"

#include <QIODevice>
#include <algorithm>

#include "foundation/impressao/comandos.h"
#include "foundation/impressao/posicao.h"
#include "foundation/texto/formato_n.h"
#include "foundation/texto/preencher.h"

namespace {

constexpr int kColunasOrcamento135 = 135;
constexpr int kMaximoParcelasRecibo = 11;

QString Fixo132VendaAntiga(const Decimal& v) {
  return FormatoF2(static_cast<long double>(v.Arredondar(2).ParaDouble())).rightJustified(13);
}
QString Fixo122VendaAntiga(const Decimal& v) {
  return FormatoF2(static_cast<long double>(v.Arredondar(2).ParaDouble())).rightJustified(12);
}

QString CodigosVendaAntiga(const QByteArray& a, const QByteArray& b = {}) { return QString::fromLatin1(a + b); }

// Writes at (coluna, linha) of the output.
class EscritaVendaAntiga {
public:
  explicit EscritaVendaAntiga(QIODevice& saida) : saida_(saida) {}
  void Em(int coluna, int linha, const QString& texto) { EscreverNaPosicao(coluna, linha, texto, saida_); }
  // On the current line.
  void Aqui(int coluna, const QString& texto) { Em(coluna, LinhaImpressao, texto); }
  // Two columns after the last text.
  void Depois(const QString& texto) { Aqui(ColunaImpressao + 2, texto); }
  // At the current position.
  void Seguir(const QString& texto) { Aqui(ColunaImpressao, texto); }
  void Abaixo(int coluna, const QString& texto, int linhas = 1) { Em(coluna, LinhaImpressao + linhas, texto); }
  QIODevice& Saida() { return saida_; }

private:
  QIODevice& saida_;
};

void CabecalhoOrcamento135(EscritaVendaAntiga& e, const VendaTextoAntiga& v) {
  const QString tracos(kColunasOrcamento135, u'-'), iguais(kColunasOrcamento135, u'=');
  e.Aqui(1, v.titulo);
  e.Aqui(kColunasOrcamento135 - 21, QStringLiteral("Data: ") + v.agora.toString(QStringLiteral("dd/MM/yyyy HH:mm")));
  e.Abaixo(1, v.razao + QStringLiteral(" - ") + v.filial);
  e.Aqui(kColunasOrcamento135 - 6, QStringLiteral("Pág: ") + CompletarZeros(PaginaImpressao, 2));
  e.Abaixo((kColunasOrcamento135 - int(v.tituloOrcamento.size())) / 2, v.tituloOrcamento);
  e.Abaixo(1, tracos);
  e.Abaixo(1, QStringLiteral("Cliente..: ") + v.cliente);
  if (v.clienteExiste) {
    e.Aqui(60, QStringLiteral("CGC...: ") + v.cgc);
    e.Aqui(92, QStringLiteral("Telefone: ") + v.foneCliente);
  }
  e.Abaixo(1, QStringLiteral("Endereço.: ") + v.rua);
  e.Aqui(60, QStringLiteral("Bairro: ") + v.bairro);
  if (v.cidadeExiste) {
    e.Aqui(92, QStringLiteral("Cidade..: "));
    e.Seguir(v.cidade + QStringLiteral(" - ") + v.uf);
    e.Seguir(QStringLiteral(" - ") + v.cep);
  }
  if (v.mostrarObservacao) {
    e.Abaixo(1, QStringLiteral("Obs.: "));
    for (int i = 0; i < v.observacao.size(); ++i) {
      if (i == 0)
        e.Aqui(7, v.observacao[i]);
      else
        e.Abaixo(7, v.observacao[i]);
    }
  }
  e.Abaixo(1, iguais);
  e.Abaixo(20, QStringLiteral("Código         Descricao                      Un    Qtde       Valor uni       Total"));
  e.Abaixo(1, iguais);
}

}  // namespace

QStringList TextosParcelasVendaAntiga(const std::vector<std::pair<QString, Decimal>>& parcelas) {
  QStringList textos;
  for (const auto& [data, valor] : parcelas) {
    if (textos.size() == kMaximoParcelasRecibo) break;
    textos << data + u' ' + Fixo132VendaAntiga(valor);
  }
  return textos;
}

void ImprimirReciboVendaAntiga(const VendaTextoAntiga& v, const tComImp& c, QIODevice& saida) {
  EscritaVendaAntiga e(saida);
  ReiniciarPosicaoImpressao();
  e.Em(1, 1, QString(QChar(18)));
  e.Aqui(31, CodigosVendaAntiga(c.liga.Sublinhado, c.liga.Negrito) + QStringLiteral("O R Ç A M E N T O") +
                 CodigosVendaAntiga(c.desl.Negrito, c.desl.Sublinhado));
  e.Abaixo(25, QStringLiteral("*** NAO TEM VALOR FISCAL ***"));
  e.Abaixo(1, v.fantasia);
  e.Abaixo(1, v.endereco);
  e.Aqui(68, v.agora.toString(QStringLiteral("dd/MM/yyyy")));
  e.Abaixo(1, QStringLiteral("Fone: ") + v.fone);
  e.Aqui(68, CompletarEsquerda(v.codigo, QStringLiteral("0000")));
  e.Seguir(CodigosVendaAntiga(c.liga.Condencado));
  e.Abaixo(25, QStringLiteral("Código         Descricao                       Qtde       Valor uni       Total"), 2);
  e.Abaixo(1, QString(131, u'-'));
  for (const ItemTextoVenda& item : v.itens) {
    e.Abaixo(25, item.referencia);
    e.Aqui(40, item.nome.left(29));
    e.Aqui(70, item.quantidade);
    e.Depois(item.valorUnitario);
    e.Depois(Fixo122VendaAntiga(item.total));
  }
  e.Seguir(CodigosVendaAntiga(c.liga.Normal));
  e.Em(1, 25, QStringLiteral("---------------------------- EXIJA O CUPOM FISCAL ----------------------------"));
  e.Seguir(CodigosVendaAntiga(c.liga.Condencado));
  e.Abaixo(1, QStringLiteral("Vendedor(a): ") + v.vendedor, 2);
  e.Aqui(68, QStringLiteral("Desconto:"));
  e.Aqui(79, Fixo132VendaAntiga(v.desconto));
  e.Aqui(108, v.parcelas.isEmpty() ? QStringLiteral("Pagamento à Vista") : QStringLiteral("Vecimentos /     Valores"));
  e.Abaixo(68, QStringLiteral("Acréscimo:"));
  e.Aqui(79, Fixo132VendaAntiga(v.acrescimo));
  e.Aqui(108, v.parcelas.value(0));
  e.Abaixo(68, QStringLiteral("Total:"));
  e.Aqui(79, Fixo132VendaAntiga(v.liquido));
  e.Aqui(108, v.parcelas.value(1));
  for (int i = 2; i < std::min<int>(v.parcelas.size(), kMaximoParcelasRecibo); ++i) e.Abaixo(108, v.parcelas[i]);
  e.Em(1, 45, QStringLiteral(" "));
  for (int i = 0; i < v.linhasApos; ++i) e.Abaixo(1, QString());
}

void ImprimirOrcamento135VendaAntiga(const VendaTextoAntiga& v, QIODevice& saida) {
  EscritaVendaAntiga e(saida);
  CabecalhoOrcamento135(e, v);
  Decimal soma;
  for (const ItemTextoVenda& item : v.itens) {
    e.Abaixo(20, item.referencia);
    e.Aqui(35, item.nome.left(30));
    e.Aqui(66, item.unidade);
    e.Aqui(70, item.quantidade);
    e.Depois(item.valorUnitario);
    e.Depois(Fixo122VendaAntiga(item.total));
    soma += item.total;
    // A page without a number of lines never breaks.
    if (v.numeroLinhas > 0 && LinhaImpressao > v.numeroLinhas) {
      SaltarPagina(saida);
      CabecalhoOrcamento135(e, v);
    }
  }
  e.Abaixo(1, QString(kColunasOrcamento135, u'-'));
  e.Abaixo(80, QStringLiteral("Total:"));
  e.Aqui(91, Fixo132VendaAntiga(soma));
  SaltarPagina(saida);
}
