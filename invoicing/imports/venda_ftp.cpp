#include "invoicing/imports/venda_ftp.h"

#include <QDate>
#include <QList>
#include <optional>
#include <vector>

#include "business/impostos_item.h"
#include "business/intercambio_formato.h"
#include "business/quadro.h"
#include "business/sql_meu.h"
#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/transacao.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/texto/numeros.h"
#include "foundation/texto/texto.h"
#include "invoicing/form/itens_nota.h"
#include "invoicing/form/numeracao_nota.h"
#include "nfe/model/codigo_numerico.h"

namespace {
struct LinhaVendaFtp {
  QString nome;   // upper-cased
  std::vector<ItemIntercambio> itens;
  QString Valor(const char* chave) const {
    for (const auto& [item, valor] : itens)
      if (item.trimmed().compare(QLatin1String(chave), Qt::CaseInsensitive) == 0) return valor;
    return {};
  }
  bool Tem(const char* chave) const {
    for (const auto& item : itens)
      if (item.first.trimmed().compare(QLatin1String(chave), Qt::CaseInsensitive) == 0) return true;
    return false;
  }
};

std::vector<LinhaVendaFtp> LinhasVendaFtp(const QByteArray& conteudo) {
  std::vector<LinhaVendaFtp> linhas;
  for (const QByteArray& bruta : conteudo.split('\n')) {
    const QByteArray linha = bruta.endsWith('\r') ? bruta.chopped(1) : bruta;
    if (linha.trimmed().isEmpty()) continue;
    LinhaIntercambio lida = LerLinhaIntercambio(linha);
    linhas.push_back({lida.tabela.trimmed().toUpper(), std::move(lida.itens)});
  }
  return linhas;
}

// A refusal: the last-error text (when given) is shown at the end.
struct RecusaVendaFtp {
  QString texto;
};

void RecusarVendaFtp(const QString& texto = QString()) { throw RecusaVendaFtp{texto}; }

QVariant DataVendaFtp(const QString& texto) {
  const QDate d = QDate::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy"));
  return d.isValid() ? QVariant(d) : QVariant();
}

QVariant InteiroOuNulo(const QString& texto) {
  bool ok = false;
  const int n = texto.trimmed().toInt(&ok);
  return ok ? QVariant(n) : QVariant();
}

// The registration of the customer: a CNPJ keeps it, a CPF is exempt;
// states that reject "ISENTO" get none.
QString InscricaoVendaFtp(const LinhaVendaFtp& cliente, const QString& uf) {
  if (SomenteLetrasNumeros(cliente.Valor("cgc")).size() == 14) return cliente.Valor("ins");
  const QString u = uf.trimmed().toUpper();
  return u == QLatin1String("TO") || u == QLatin1String("GO") || u == QLatin1String("RO") ? QString()
                                                                                            : QStringLiteral("ISENTO");
}

int NumeroVendaFtp(const PedidoVendaFtp& pedido) {
  SequenciaNota s;
  s.modelo = pedido.modelo;
  s.serie = pedido.serie;
  s.cnpj = pedido.cnpjEmitente;
  const UltimaNota ultima = LerUltimaNota(s);
  if (ultima.existe && ultima.imp != 1 && !pedido.ignoraUltimaNaoImpressa)
    RecusarVendaFtp(QStringLiteral("Erro ao gerar Nota Fiscal.|Última nota não impressa"));
  return NumerarNota(s, pedido.ultimoCodigo + 1);
}

int GravarCabecalhoVendaFtp(const LinhaVendaFtp& cidade, const LinhaVendaFtp& cliente, const PedidoVendaFtp& pedido) {
  const int numero = NumeroVendaFtp(pedido);
  const QString uf = cidade.Valor("Uf").trimmed();
  const QString bai = cliente.Valor("bai");
  const QString cep = cliente.Valor("cep");
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("insert into notfis (cod, codnumchaace, clifor, proter, mod, ser, cgcemi, cfop, natope, datsai, "
                     "horsai, razsoc, cgc, codtipclifat, obs, insest, datemi, rua, bai, cep, cid, uf, fon, sitfre, "
                     "ent, imp, can, valbru, valliq, valdes) values ($1, $2, 'C', 'P', $3, $4, $5, $6, $7, $8, $9, "
                     "$10, $11, $12, $13, $14, $15, $16, $17, $18, $19, $20, $21, 0, $22, 0, 0, 0, 0, 0) returning c"),
      {numero, QStringLiteral("%1").arg(GerarCodigoNumerico(numero), 8, 10, QLatin1Char('0')), pedido.modelo,
       pedido.serie, pedido.cnpjEmitente, pedido.codCfo, pedido.natOpe, DataVendaFtp(pedido.datSai),
       pedido.horSai.trimmed(), cliente.Valor("raz"), cliente.Valor("cgc"),
       InteiroOuNulo(cliente.Valor("CodTipCliFat")), pedido.observacao, InscricaoVendaFtp(cliente, uf),
       Relogio::Hoje(), cliente.Valor("Rua"), bai.trimmed().isEmpty() ? QStringLiteral("CENTRO") : bai,
       cep.startsWith(u' ') ? QStringLiteral("00000-000") : cep, cidade.Valor("Cid"), uf, cliente.Valor("fon"),
       cliente.Valor("Ent").trimmed() == QLatin1String("1") ? 1 : 0});
  return InteiroEm(r, 0, 0);
}

void RecusarProdutoVendaFtp(const QString& codigo) {
  RecusarVendaFtp(QStringLiteral("Erro ao gerar Nota Fiscal.|Produto ") + codigo.trimmed() +
                  QStringLiteral(" não encontrado."));
}

bool ProdutoVendaFtpExiste(const QString& codigo) {
  const QVariant cod = InteiroOuNulo(codigo);
  return cod.isValid() && ExecutarMeu(QStringLiteral("select 1 from mercador where cod = $1"), {cod}).Linhas() > 0;
}

// The item's remark: its size and its pattern, when the line carries them.
QString ObservacaoItemVendaFtp(const LinhaVendaFtp& l) {
  QStringList partes;
  if (l.Tem("codtam")) partes << QStringLiteral("Tamanho: ") + l.Valor("codtam");
  if (l.Tem("codpad")) partes << l.Valor("padmer");
  return partes.join(u' ');
}

Decimal AliquotaIpiVendaFtp(int codMer) {
  if (!ExisteColuna(QStringLiteral("mercador"), QStringLiteral("poripi"))) return Decimal();
  return DecimalEm(ExecutarMeu(QStringLiteral("select coalesce(poripi, 0) from mercador where cod = $1"), {codMer}), 0,
                   0);
}

class EscritaVendaFtp {
public:
  EscritaVendaFtp(const PedidoVendaFtp& pedido, const NotaDoItem& nota) : pedido_(pedido), nota_(nota) {
    itens_.SetConnection(Conexao);
    itens_.SetTableName(QStringLiteral("itenotfi"));
    itens_.SetFilter(QStringLiteral("cnotfis = %1").arg(nota.c));
    itens_.SetFiltered(true);
    itens_.Open();
  }

  // One item and its tax rows; the amount its taxes add to the note.
  Decimal Item(const LinhaVendaFtp& l) {
    if (!ProdutoVendaFtpExiste(l.Valor("codmer"))) RecusarProdutoVendaFtp(l.Valor("codmer"));
    ItemDigitadoNota digitado;
    digitado.codMer = l.Valor("codmer").trimmed().toInt();
    digitado.qua = ConverterMoeda(l.Valor("QuaVen"));
    digitado.valor = l.Valor("ValVen");
    digitado.observacao = ObservacaoItemVendaFtp(l);
    OpcoesItemNota opcoes;
    opcoes.simplesNacional = pedido_.simplesNacional;
    itens_.Append();
    PreencherItemNota(itens_, nota_, digitado, opcoes);
    itens_.Post();
    const Decimal valVen = itens_.FieldByName(QStringLiteral("ValVen"))->AsCurrency();
    bruto_ += (digitado.qua * valVen).Arredondar(2);
    ItemImposto it;
    it.Cfop = pedido_.codCfo;
    it.Uf = nota_.uf;
    it.ClaFis = itens_.FieldByName(QStringLiteral("CodClaFis"))->AsString().trimmed();
    it.TipCliFat = nota_.codTipCliFat;
    it.CodIte = itens_.FieldByName(QStringLiteral("Cod"))->AsString();
    it.Quantidade = digitado.qua;
    it.ValorUnitario = valVen;
    it.AliquotaIpi = AliquotaIpiVendaFtp(digitado.codMer);
    it.Tipo = QStringLiteral("NOTFIS");
    it.Itens = &itens_;
    it.ItemNovo = true;
    Decimal impostos;
    if (!GerarImpostosItem(it, impostos)) RecusarVendaFtp(UltimaMensagemErro);
    return impostos;
  }
  const Decimal& Bruto() const { return bruto_; }
  Tabela& Itens() { return itens_; }

private:
  const PedidoVendaFtp& pedido_;
  NotaDoItem nota_;
  Tabela itens_;
  Decimal bruto_;
};

// Steps after the header: the sale's values, the products, the items, the
// gross check and the note's tax remark.
void GravarCorpoVendaFtp(const std::vector<LinhaVendaFtp>& linhas, const PedidoVendaFtp& pedido, NotaDoItem nota) {
  const LinhaVendaFtp& venda = linhas[2];
  const Decimal valBru = ConverterMoeda(venda.Valor("ValBru"));
  const Decimal valLiq = ConverterMoeda(venda.Valor("ValLiq"));
  Decimal liquido = valLiq;
  size_t i = 3;
  for (; i < linhas.size() && linhas[i].nome == QLatin1String("MERCADOR"); ++i)
    if (!ProdutoVendaFtpExiste(linhas[i].Valor("cod"))) RecusarProdutoVendaFtp(linhas[i].Valor("cod"));
  EscritaVendaFtp escrita(pedido, nota);
  for (; i < linhas.size() && linhas[i].nome == QLatin1String("ITEPEDSA"); ++i) liquido += escrita.Item(linhas[i]);
  if (escrita.Bruto().Arredondar(2) != valBru.Arredondar(2))
    RecusarVendaFtp(QStringLiteral("Erro ao gerar Nota Fiscal. Valor bruto da nota não bate com valor bruto dos itens"));
  ExecutarMeu(QStringLiteral("update notfis set valbru = $2::numeric, valliq = $3::numeric, valdes = $4::numeric "
                             "where c = $1"),
              {nota.c, valBru.TextoSimples(), liquido.TextoSimples(), (valBru - valLiq).TextoSimples()});
  Tabela cabecalho;
  cabecalho.SetConnection(Conexao);
  cabecalho.SetTableName(QStringLiteral("notfis"));
  cabecalho.SetFilter(QStringLiteral("c = %1").arg(nota.c));
  cabecalho.SetFiltered(true);
  cabecalho.Open();
  escrita.Itens().Refresh();
  SomarImpostosNota(escrita.Itens(), cabecalho);
}

void AvisarVendaFtp(const QString& texto) { ExibirMensagem(QStringLiteral("Não pode Importar"), texto, 1, 1); }
}  // namespace

int GravarVendaFtp(const QByteArray& conteudo, const PedidoVendaFtp& pedido) {
  const std::vector<LinhaVendaFtp> linhas = LinhasVendaFtp(conteudo);
  if (linhas.empty() || linhas[0].nome != QLatin1String("CIDADE")) {
    AvisarVendaFtp(QStringLiteral("Cliente sem cidade"));
    return 0;
  }
  if (linhas.size() < 2 || linhas[1].nome != QLatin1String("CLIENTE")) {
    AvisarVendaFtp(QStringLiteral("Venda sem Cliente"));
    return 0;
  }
  // Told before anything is written: no box waits on an open transaction.
  if (linhas.size() < 3 || linhas[2].nome != QLatin1String("PEDSAI")) {
    AvisarVendaFtp(QStringLiteral("Terceira linha do arquivo tem que ser comando PedSai"));
    return 0;
  }
  UltimaMensagemErro.clear();
  {
    TransacaoGuarda transacao;
    try {
      NotaDoItem nota;
      nota.c = GravarCabecalhoVendaFtp(linhas[0], linhas[1], pedido);
      nota.proTer = QStringLiteral("P");
      nota.cfop = pedido.codCfo;
      nota.uf = linhas[0].Valor("Uf").trimmed();
      nota.codTipCliFat = linhas[1].Valor("CodTipCliFat").trimmed();
      nota.cod = InteiroEm(ExecutarMeu(QStringLiteral("select cod from notfis where c = $1"), {nota.c}), 0, 0);
      GravarCorpoVendaFtp(linhas, pedido, nota);
      transacao.Confirmar();
      return nota.c;
    } catch (const RecusaVendaFtp& r) {
      if (!r.texto.isEmpty()) UltimaMensagemErro = r.texto;
    } catch (const std::exception& e) {
      UltimaMensagemErro = QStringLiteral("Erro ao gerar Nota Fiscal.|Mensagem:|") + TextoDaFalha(e);
    }
  }
  ExibirMensagem(QStringLiteral("Nota não gerada"), UltimaMensagemErro, 1, 1);
  return 0;
}
