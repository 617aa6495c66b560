#include "finance/receivables/recebimento_direto.h"

#include <QHash>
#include <QStringList>
#include <functional>
#include <stdexcept>

#include "business/bloqueio_parcelas.h"
#include "business/contas_receber.h"
#include "business/documentos.h"
#include "business/estoque.h"
#include "business/quadro.h"
#include "business/recebimento.h"
#include "business/sql_meu.h"
#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/erros.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/transacao.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"

namespace {

const Decimal CentavoDireto = Decimal::DeBruto(100);

Decimal AbsDireto(Decimal v) { return v < Decimal() ? -v : v; }

QString HojeDireto() { return Relogio::Hoje().toString(QStringLiteral("dd/MM/yyyy")); }

int ConfigInteiroDireto(const char* chave) { return LerTabelaConfig(QLatin1String(chave), QStringLiteral("0")).toInt(); }

bool TotalConfereDireto(const PedidoRecebimentoDireto& p, Decimal soma, Decimal credito) {
  if (AbsDireto(p.ValBru - soma - p.ValDes - p.ValPorDes + credito) - credito <= CentavoDireto) return true;
  ExibirMensagem(QStringLiteral("Não pode confirmar"), QStringLiteral("Total das parcelas diferente do total do pedido"), 4, 1);
  return false;
}

void PostarEstoqueDireto(int documento) {
  if (BaixarEstoque(true, false, documento)) return;
  throw RecusaSobBloqueio{QStringLiteral("Erro ao baixar estoque"), UltimaMensagemErro};
}

void ReceberJuntarCodigosDocumentos(const QString& contas, Decimal recebido, int forma, Decimal diferenca, const QString& conta,
                        TDataSet* cheques) {
  RecusaSobBloqueio falha;
  if (BaixarContasReceber(contas, recebido, forma, diferenca, HojeDireto(), conta, QString(), Decimal(), false, cheques,
                          0, falha) == -1)
    throw falha;
}

struct ContaCaixaDireto {
  int forma = 2;
  QString conta = QStringLiteral("0");
};

// The account of the cash rows of the grouped mode.
ContaCaixaDireto ContaDoCaixaAgrupado() {
  const int categoria = ConfigInteiroDireto("CodCatPad");
  const int caixa = ConfigInteiroDireto("CodCaiPad");
  if (categoria == 0) return caixa ? ContaCaixaDireto{3, QString::number(caixa)} : ContaCaixaDireto{};
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select cod from cc where codcat = $1 and uticai = 1 order by cod limit 1"), {categoria});
  if (r.Linhas()) return {3, TextoEm(r, 0, 0)};
  const QString titulo = QStringLiteral("Conta ou caixa não encontrada");
  if (caixa == 0)
    throw RecusaSobBloqueio{titulo,
                            QStringLiteral("No Cadastro de Conta Corrente não existe um conta para categoria %1 marcada "
                                           "como a opção \"É um Caixa\"")
                                .arg(categoria)};
  const ResultadoPg c = ExecutarMeu(QStringLiteral("update cc set codcat = $2, uticai = 1 where cod = $1 returning cod"),
                                    {caixa, categoria});
  if (c.Linhas() == 0)
    throw RecusaSobBloqueio{titulo,
                            QStringLiteral("No Cadastro de Conta Corrente não existe um Caixa %1 marcado como a opção "
                                           "\"É um Caixa\"|-Cadastre uma Conta com o Código %1|-ou Edite o Config "
                                           "campo CodCaiPad.")
                                .arg(caixa)};
  return {3, QString::number(caixa)};
}

// The account the cheques of the grouped mode are kept in.
QVariant ContaDosChequesAgrupado() {
  const int categoria = ConfigInteiroDireto("CodCatPad");
  if (categoria) {
    const ResultadoPg r = ExecutarMeu(QStringLiteral("select cod from cc where codcat = $1 order by cod limit 1"), {categoria});
    return r.Linhas() ? QVariant(InteiroEm(r, 0, 0)) : QVariant();
  }
  const int caixa = ConfigInteiroDireto("CodCaiPad");
  return caixa ? QVariant(caixa) : QVariant();
}

long long InserirChequeDireto(const LinhaPlano& l, const QVariant& conta) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("insert into chrec (con, ch, codban, age, numcon, emi, datemi, datpre, vlr, codcc) "
                     "values (-1, $1, $2, $3, $4, $5, $6, $7, $8, $9) returning cod"),
      {l.Che, l.CodBan, l.Age, l.Con, l.Emi, Relogio::Hoje(), l.DatVen, QVariant::fromValue(l.ValPar), conta});
  return TextoEm(r, 0, 0).toLongLong();
}

// The cheques this receipt inserted, as the receipt procedure links them.
std::unique_ptr<Consulta> ChequesInseridosDireto(const QList<long long>& codigos) {
  QStringList t;
  for (long long c : codigos) t << QString::number(c);
  auto q = std::make_unique<Consulta>();
  q->SetConnection(Conexao);
  q->SQL << QStringLiteral("select * from chrec where cod = any(string_to_array(:cods, ',')::bigint[]) order by cod");
  q->SetParam(QStringLiteral("cods"), t.join(u','));
  q->Open();
  return q;
}

// The open instalments numbered pos in the generated receivables.
struct ParcelasPosicaoDireto {
  QStringList codigos;
  Decimal recebido, total;
};
ParcelasPosicaoDireto ParcelasDaPosicao(const QString& receber, int posicao) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select cod, coalesce(vlrpag, 0), coalesce(vlrdif, 0) from parrec "
                     "where codrec = any(string_to_array($1, '|')::int[]) and trim(numpar) = $2 "
                     "and coalesce(pag, 0) = 0 order by codrec, cod"),
      {receber, QString::number(posicao)});
  ParcelasPosicaoDireto p;
  for (int i = 0; i < r.Linhas(); ++i) {
    p.codigos << TextoEm(r, i, 0);
    p.recebido += DecimalEm(r, i, 1);
    p.total += DecimalEm(r, i, 1) + DecimalEm(r, i, 2);
  }
  return p;
}

void NotificarProdutosDireto(const QList<int>& documentos) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select itepedsa.codmer from itepedsa left join pedsai on pedsai.cod = itepedsa.codped "
                     "where pedsai.cod = any(string_to_array($1, ',')::int[])"),
      {JuntarCodigosDocumentos(documentos, u',')});
  QStringList codigos;
  for (int i = 0; i < r.Linhas(); ++i) codigos << TextoEm(r, i, 0);
  NotificarMercadoriasMovimentadas(codigos.join(u','));
}

void MostrarExcecaoDireto(const std::exception& e) {
  ExibirMensagem(QStringLiteral("Erro"),
                 QStringLiteral("Não foi possível baixar a conta a receber|Mensagem:|") + TextoDaFalha(e), 1, 1);
}

// The whole receipt in one transaction: any failure rolls all of it back,
// and its message is shown once the rollback has released the rows.
bool EmUmaTransacaoDireto(const std::function<void()>& trabalho) {
  try {
    TransacaoGuarda transacao;
    trabalho();
    transacao.Confirmar();
    return true;
  } catch (const RecusaSobBloqueio& r) {
    return MostrarRecusaSobBloqueio(r);
  } catch (const std::exception& e) {
    MostrarExcecaoDireto(e);
    return false;
  }
}

// The sales locked before any stock or receivable row, and the dialog's
// decisions taken again on them.  semFinanceiro: the mode writes a new
// receivable of its own, so a sale that has one now is refused.
void BloquearVendasDireto(const PedidoRecebimentoDireto& p, bool semFinanceiro) {
  if (p.pedido || p.documentos.isEmpty()) return;
  const QString valor = p.valorComDescontos ? QStringLiteral("coalesce(valbru, 0) - coalesce(valdestro, 0) + "
                                                             "coalesce(valdesadi, 0) + coalesce(valjur, 0)")
                                            : QStringLiteral("coalesce(valliq, 0)");
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select cod, coalesce(conrec, 0), ") + valor +
          QStringLiteral(" from pedsai where cod = any(string_to_array($1, ',')::int[]) order by cod for update"),
      {JuntarCodigosDocumentos(p.documentos, u',')});
  QHash<int, int> linha;
  for (int i = 0; i < r.Linhas(); ++i) linha.insert(InteiroEm(r, i, 0), i);
  const RecusaSobBloqueio alterada{QStringLiteral("Não pode confirmar"),
                                   QStringLiteral("Venda alterada em outro computador ou usuario"), 4};
  for (int i = 0; i < r.Linhas(); ++i)
    if (semFinanceiro && InteiroEm(r, i, 1) != 0)
      throw RecusaSobBloqueio{QStringLiteral("Venda já tem financeiro"),
                              QStringLiteral("A venda escolhida já tem financeiro, favor abrir essa venda e clicar em "
                                             "estornar")};
  for (const PedidoRecebimentoDireto::VendaListada& v : p.conferir) {
    const auto l = linha.constFind(v.CodPed);
    if (l == linha.cend() || DecimalEm(r, l.value(), 2) != v.ValLiq) throw alterada;
  }
}

QString GerarReceberDireto(const PedidoRecebimentoDireto& p) {
  QStringList receber;
  for (int doc : p.documentos) {
    if (!p.pedido) PostarEstoqueDireto(doc);
    QString codigos;
    if (!GerarContaReceber(QString::number(doc), p.pedido ? QStringLiteral("ped") : QStringLiteral("pedsai"), codigos) ||
        codigos.trimmed().isEmpty()) {
      throw RecusaSobBloqueio{QStringLiteral("Erro ao cadastrar conta"), UltimaMensagemErro};
    }
    receber << codigos.split(u'|', Qt::SkipEmptyParts);
  }
  return receber.join(u'|');
}

void ReceberLinhasAgrupadas(const PedidoRecebimentoDireto& p, const std::vector<LinhaPlano>& plano, const QString& receber) {
  for (std::size_t i = 0; i < plano.size(); ++i) {
    if (!plano[i].Dinheiro()) continue;
    const ParcelasPosicaoDireto parcelas = ParcelasDaPosicao(receber, static_cast<int>(i) + 1);
    if (p.vValTro != Decimal())
      for (const QString& c : parcelas.codigos)
        ExecutarMeu(QStringLiteral("update parrec set valtro = $2 where cod = $1"), {c.toLongLong(), QVariant::fromValue(p.vValTro)});
    const ContaCaixaDireto conta = ContaDoCaixaAgrupado();
    if (parcelas.codigos.isEmpty()) continue;
    ReceberJuntarCodigosDocumentos(parcelas.codigos.join(u'|'), parcelas.recebido, conta.forma, parcelas.recebido - parcelas.total,
                       conta.conta, nullptr);
  }
  QList<long long> cheques;
  QStringList contas;
  Decimal totalCheques, recebido, total;
  const QVariant contaCheques = ContaDosChequesAgrupado();
  for (std::size_t i = 0; i < plano.size(); ++i) {
    if (!plano[i].Cheque()) continue;
    cheques << InserirChequeDireto(plano[i], contaCheques);
    totalCheques += plano[i].ValPar;
    const ParcelasPosicaoDireto parcelas = ParcelasDaPosicao(receber, static_cast<int>(i) + 1);
    contas << parcelas.codigos;
    recebido += parcelas.recebido;
    total += parcelas.total;
  }
  if (totalCheques > Decimal() && !contas.isEmpty()) {
    auto tabela = ChequesInseridosDireto(cheques);
    ReceberJuntarCodigosDocumentos(contas.join(u'|'), recebido, 1, recebido - total, QString(), tabela.get());
  }
}

}  // namespace

QList<int> LerCodigosDocumentos(const QString& texto) {
  QList<int> codigos;
  for (const QString& parte : texto.split(u',', Qt::SkipEmptyParts)) {
    bool ok = false;
    const int c = parte.trimmed().toInt(&ok);
    if (ok) codigos << c;
  }
  return codigos;
}

QString JuntarCodigosDocumentos(const QList<int>& codigos, QChar separador) {
  QStringList t;
  for (int c : codigos) t << QString::number(c);
  return t.join(separador);
}

bool ReceberDiretoAgrupado(const PedidoRecebimentoDireto& p) {
  std::vector<LinhaPlano> plano = p.plano;
  if (p.vValTro != Decimal() && !plano.empty() && plano.front().Dinheiro()) plano.front().ValPar -= p.vValTro;
  Decimal soma;
  for (const LinhaPlano& l : plano) soma += l.ValPar;
  if (!TotalConfereDireto(p, soma, p.vValCreCli)) return false;
  if (!EmUmaTransacaoDireto([&] {
        BloquearVendasDireto(p, false);
        ReceberLinhasAgrupadas(p, plano, GerarReceberDireto(p));
      }))
    return false;
  if (!p.pedido) NotificarProdutosDireto(p.documentos);
  return true;
}

namespace {

struct EstadoIndividualDireto {
  long long grupo = 0;
  long long cabecalho = 0;
  long long cabecalhoMovimento = 0;
  QString ultimaConta;
};

long long InserirCabecalhoDireto(const PedidoRecebimentoDireto& p, const LinhaPlano& l, EstadoIndividualDireto& e) {
  const QString doc = (QStringLiteral("Ped ") + JuntarCodigosDocumentos(p.documentos, u',')).left(10);
  const QDate emissao = QDate::fromString(p.vDatEmi, QStringLiteral("dd/MM/yyyy"));
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("insert into receber (codcli, doc, datemi, datlan, codcat) values ($1, $2, $3, $4, $5) returning cod"),
      {p.vCodCli, doc, emissao.isValid() ? QVariant(emissao) : QVariant(), Relogio::Hoje(),
       l.codCat ? QVariant(l.codCat) : QVariant()});
  const long long cod = TextoEm(r, 0, 0).toLongLong();
  if (e.grupo == 0) e.grupo = cod;
  ExecutarMeu(QStringLiteral("update receber set codpedsairec = $2 where cod = $1"), {cod, e.grupo});
  return cod;
}

void LancarPlanoContasDireto(const PedidoRecebimentoDireto& p, const LinhaPlano& l, EstadoIndividualDireto& e) {
  if (p.vCodPlaCon.trimmed().isEmpty()) return;
  if (e.cabecalhoMovimento == e.cabecalho) {
    ExecutarMeu(QStringLiteral("update movplaco set val = coalesce(val, 0) + $2 where codmov = $1 and tipmov = 3"),
                {e.cabecalho, QVariant::fromValue(l.ValPar)});
    return;
  }
  ExecutarMeu(QStringLiteral("insert into movplaco (codmov, val, dat, tipmov, codplacon) "
                             "select cod, $2::numeric, datemi, 3, $3::integer from receber where cod = $1"),
              {e.cabecalho, QVariant::fromValue(l.ValPar), p.vCodPlaCon.trimmed().toInt()});
  e.cabecalhoMovimento = e.cabecalho;
}

void ReceberLinhaIndividual(const PedidoRecebimentoDireto& p, const LinhaPlano& l, int posicao, EstadoIndividualDireto& e) {
  if (posicao == 1 || CodCatParPed) e.cabecalho = InserirCabecalhoDireto(p, l, e);
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("insert into parrec (codrec, numpar, datven, vlrpag, vlrdif, pag) values ($1, $2, $3, $4, 0, 0) "
                     "returning cod"),
      {e.cabecalho, QString::number(posicao), l.DatVen, QVariant::fromValue(l.ValPar)});
  const QString parcela = TextoEm(r, 0, 0);
  NotificarParcelaGerada(QString::number(p.vCodCli), parcela, p.vCodForPag);
  LancarPlanoContasDireto(p, l, e);
  if (l.Dinheiro()) {
    const int caixa = ConfigInteiroDireto("CodCaiPad");
    e.ultimaConta = caixa ? QString::number(caixa) : QStringLiteral("0");
    ReceberJuntarCodigosDocumentos(parcela, l.ValPar, caixa ? 3 : 2, Decimal(), e.ultimaConta, nullptr);
  } else if (l.Cheque()) {
    auto tabela = ChequesInseridosDireto({InserirChequeDireto(l, QVariant())});
    ReceberJuntarCodigosDocumentos(parcela, l.ValPar, 1, Decimal(), e.ultimaConta, tabela.get());
  }
}

}  // namespace

bool ReceberDiretoIndividual(const PedidoRecebimentoDireto& p) {
  Decimal soma;
  for (const LinhaPlano& l : p.plano) soma += l.ValPar;
  if (!TotalConfereDireto(p, soma, Decimal())) return false;
  const bool feito = EmUmaTransacaoDireto([&] {
    BloquearVendasDireto(p, true);
    for (int doc : p.documentos) PostarEstoqueDireto(doc);
    EstadoIndividualDireto e;
    for (std::size_t i = 0; i < p.plano.size(); ++i) ReceberLinhaIndividual(p, p.plano[i], static_cast<int>(i) + 1, e);
    ExecutarMeu(QStringLiteral("update pedsai set conrec = 1, codpedsairec = $2 "
                               "where cod = any(string_to_array($1, ',')::int[])"),
                {JuntarCodigosDocumentos(p.documentos, u','), e.grupo});
  });
  if (!feito) return false;
  NotificarProdutosDireto(p.documentos);
  return true;
}
