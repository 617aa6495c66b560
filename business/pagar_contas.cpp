#include "business/pagar_contas.h"

#include <QDate>
#include <QList>
#include <QSet>
#include <QTableWidget>
#include <memory>

#include "business/bloqueio_parcelas.h"
#include "business/grade_celulas.h"
#include "business/quadro.h"
#include "business/receber_contas.h"
#include "business/saldo_conta.h"
#include "business/codigos_meu.h"
#include "business/sql_meu.h"
#include "foundation/db/dataset.h"
#include "foundation/db/identificador.h"
#include "foundation/erros.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/permissoes.h"
#include "foundation/geral/transacao.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/texto/numeros.h"
#include "foundation/ui/form.h"

namespace {

// A refusal: the payment is not written, and its message is shown once the
// transaction has rolled back, so no instalment stays locked while it waits.
struct RecusaPagar {
  QString titulo, texto;
};

[[noreturn]] void ReindexarPagar() {
  throw RecusaPagar{QStringLiteral("Base de Dados Danificada"), QStringLiteral("Favor Reindexar")};
}

// An instalment listed before the assistant opened and gone once locked:
// another workstation deleted it (its payable, or a purchase's reversal).
[[noreturn]] void RecusarParcelaExcluidaPagar(long long parcela) {
  throw RecusaPagar{QStringLiteral("Erro ao pagar"), TextoParcelaExcluidaOutraEstacao(parcela)};
}

struct ParcelaListada {
  long long cod = 0, codPag = 0;
  QString rotulo, doc;
  Decimal vlrPag;
  int tipCodMov = 0;
  long long codMov = 0;
  QDate vencimento;
};

QList<long long> CodigosPagar(const QString& contas) {
  QList<long long> codigos;
  for (const QString& t : contas.split(u'|', Qt::SkipEmptyParts)) {
    bool ok = false;
    const long long c = t.trimmed().toLongLong(&ok);
    if (!ok) throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(t), t, ValorEsperado::Inteiro);
    codigos << c;
  }
  return codigos;
}

ParcelaListada LerParcelaListada(long long cod) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select p.codpag, trim(p.numpar), coalesce(p.vlrpag, 0), trim(g.doc), coalesce(g.tipcodmov, 0), "
                     "coalesce(g.codmov, 0), p.datven from parpag p left join pagar g on g.cod = p.codpag where p.cod = $1"),
      {cod});
  if (r.Linhas() == 0) ReindexarPagar();
  ParcelaListada p;
  p.cod = cod;
  p.codPag = TextoEm(r, 0, 0).toLongLong();
  p.rotulo = TextoEm(r, 0, 1);
  p.vlrPag = DecimalEm(r, 0, 2);
  p.doc = TextoEm(r, 0, 3);
  p.tipCodMov = InteiroEm(r, 0, 4);
  p.codMov = TextoEm(r, 0, 5).toLongLong();
  p.vencimento = QDate::fromString(TextoEm(r, 0, 6), Qt::ISODate);
  return p;
}

void PararPagar(const QString& titulo, const QString& texto, bool& falhou) {
  ExibirMensagem(titulo, texto, 1, 1);
  falhou = true;
}

// The checks of one listed instalment; falhou is set when any failed (each
// told).
void ConferirParcelaPagar(const ParcelaListada& p, bool semPlano, bool& falhou) {
  {
    const QString conta = QString::number(p.codPag);
    if (!semPlano &&
        InteiroEm(ExecutarMeu(QStringLiteral("select count(*) from movplaco where codmov = $1 and tipmov = 2"), {p.codPag}), 0, 0) == 0)
      PararPagar(QStringLiteral("Falta Plano de Contas"),
                 QStringLiteral("A Conta: ") + conta + QStringLiteral(" está sem Plano de Contas. Não é possível baixar a conta."),
                 falhou);
    if (p.rotulo == QLatin1String("P") && p.doc.isEmpty())
      PararPagar(QStringLiteral("Falta campo Documento"),
                 QStringLiteral("A Conta: ") + conta +
                     QStringLiteral(" está sem o campo Documento. Não é possível baixar a contas de permutas que estejam sem "
                                    "esse campo."),
                 falhou);
    if (p.tipCodMov == 200 &&
        ExecutarMeu(QStringLiteral("select 1 from etapro where cod = $1 and coalesce(libpag, 0) <> 1"), {p.codMov}).Linhas() > 0)
      PararPagar(QStringLiteral("Pagamento não liberado"),
                 QStringLiteral("A conta está vinculada a uma etapa de projeto, e o gerente do projeto ainda não liberou o "
                                "pagamento do serviço."),
                 falhou);
  }
}

// --- the assistant ---

QString TextoPagar(const TForm& f, const char* nome) {
  const QObject* c = f.findChild<QObject*>(QLatin1String(nome));
  return c ? c->property("text").toString() : QString();
}

bool MarcadoPagar(const TForm& f, const char* nome) {
  const QObject* c = f.findChild<QObject*>(QLatin1String(nome));
  return c && c->property("checked").toBool();
}

// A component of that name takes the value as its text; else the form's
// own field does.
void EntregarPagar(TForm& f, const char* nome, const QString& valor) {
  if (QObject* c = f.findChild<QObject*>(QLatin1String(nome)))
    c->setProperty("text", valor);
  else
    f.setProperty(nome, valor);
}

int FormaEscolhida(const TForm& f) {
  if (MarcadoPagar(f, "cheque")) return 1;
  if (MarcadoPagar(f, "CC")) return 3;
  if (MarcadoPagar(f, "dinheiro")) return 2;
  if (MarcadoPagar(f, "rbCheCli")) return 4;
  return 0;
}

struct LinhaPagamento {
  long long cod = 0, codPag = 0;
  Decimal inicial, juros, total, pago, diferenca;
  QDate novoVencimento;
  bool parcial = false;
};

QList<LinhaPagamento> LerLinhasPagamento(QTableWidget* g) {
  QList<LinhaPagamento> linhas;
  for (int i = 0; g && i < g->rowCount(); ++i) {
    LinhaPagamento l;
    l.cod = Celula(g, i, 0).trimmed().toLongLong();
    l.codPag = Celula(g, i, 1).trimmed().toLongLong();
    l.inicial = ConverterMoeda(Celula(g, i, 4));
    l.juros = ConverterMoeda(Celula(g, i, 5));
    l.total = ConverterMoeda(Celula(g, i, 6));
    l.pago = ConverterMoeda(Celula(g, i, 7));
    l.diferenca = ConverterMoeda(Celula(g, i, 8));
    l.novoVencimento = QDate::fromString(Celula(g, i, 9).trimmed(), QStringLiteral("dd/MM/yyyy"));
    l.parcial = !Celula(g, i, 9).trimmed().isEmpty() && l.diferenca != Decimal();
    linhas << l;
  }
  return linhas;
}

QVariant DataPagar(const QDate& d) { return d.isValid() ? QVariant(d) : QVariant(); }

// --- the writing ---

class GravacaoPagamento {
public:
  GravacaoPagamento(TForm& assistente, const QList<ParcelaListada>& listadas)
      : f_(assistente), listadas_(listadas), forma_(FormaEscolhida(assistente)),
        data_(QDate::fromString(TextoPagar(assistente, "eDatPgto").trimmed(), QStringLiteral("dd/MM/yyyy"))),
        linhas_(LerLinhasPagamento(assistente.findChild<QTableWidget*>(QStringLiteral("sgValPag")))) {}

  void Gravar() {
    TravarListadas();
    for (const LinhaPagamento& l : linhas_) PagarLinha(l);
    if (forma_ == 1) LigarChequesProprios();
    if (forma_ == 4) RepassarChequesClientes();
    if (forma_ == 3) LancarConta();
    AbrirAdiantamentos();
    QSet<long long> corrigidos;
    for (const LinhaPagamento& l : linhas_)
      if (l.codPag && !corrigidos.contains(l.codPag)) {
        corrigidos.insert(l.codPag);
        CorrigirPlanoContasParcela(static_cast<int>(l.codPag), 2);
      }
  }

private:
  // Locked in code order, so two payments never wait on each other crosswise.
  // One paid or deleted meanwhile refuses the whole payment: nothing, not
  // even the bank entry, may be booked for an instalment that is not there.
  void TravarListadas() {
    QList<long long> codigos;
    for (const ParcelaListada& p : listadas_) codigos << p.cod;
    const ResultadoPg r = ExecutarMeu(
        QStringLiteral("select cod, coalesce(pag, 0) from parpag where cod = any($1::bigint[]) order by cod for update"),
        {ArrayCodigosMeu(codigos)});
    QSet<long long> achadas;
    for (int i = 0; i < r.Linhas(); ++i) {
      achadas.insert(TextoEm(r, i, 0).toLongLong());
      if (InteiroEm(r, i, 1) == 1) throw RecusaPagar{QStringLiteral("Erro ao pagar"), QStringLiteral("Conta já paga")};
    }
    for (long long c : codigos)
      if (!achadas.contains(c)) RecusarParcelaExcluidaPagar(c);
  }

  void PagarLinha(const LinhaPagamento& l) {
    const ResultadoPg r = ExecutarMeu(
        QStringLiteral("select p.codpag, trim(p.numpar), coalesce(g.tipcodmov, 0) from parpag p "
                       "left join pagar g on g.cod = p.codpag where p.cod = $1"),
        {l.cod});
    if (r.Linhas() == 0) RecusarParcelaExcluidaPagar(l.cod);
    const long long codPag = TextoEm(r, 0, 0).toLongLong();
    const QString rotulo = TextoEm(r, 0, 1);
    const bool permuta = rotulo == QLatin1String("P");
    ExecutarMeu(QStringLiteral("update parpag set datpag = $2, datlanpag = $3, pag = 1, codforpag = $4 where cod = $1"),
                {l.cod, DataPagar(data_), Relogio::Hoje(), forma_});
    RegistrarLogOperacao(QStringLiteral("ParPag"), QString::number(l.cod), QStringLiteral("Pagar"), {}, {}, {});
    if (l.parcial) {
      ExecutarMeu(QStringLiteral("update parpag set vlrpag = $2, vlrdif = $3, numpar = $4 where cod = $1"),
                  {l.cod, QVariant::fromValue(l.inicial + l.diferenca), QVariant::fromValue(l.juros),
                   permuta ? rotulo : rotulo + u'a'});
      const long long pagarResto = permuta ? CopiarPagar(codPag) : l.codPag;
      ExecutarMeu(QStringLiteral("insert into parpag (codpag, pag, vlrpag, numpar, datven, codparori) "
                                 "values ($1, 0, $2, $3, $4, $5)"),
                  {pagarResto, QVariant::fromValue(-l.diferenca), permuta ? rotulo : rotulo + u'b',
                   DataPagar(l.novoVencimento), l.cod});
    } else {
      ExecutarMeu(QStringLiteral("update parpag set vlrdif = $2 where cod = $1"),
                  {l.cod, QVariant::fromValue(l.juros + l.diferenca)});
    }
    if (l.juros != Decimal() && InteiroEm(r, 0, 2) == 102)
      ExecutarMeu(QStringLiteral("insert into movevefin (codmov, codevefin, tipmov, valeve) values ($1, 15, 6, $2)"),
                  {l.cod, QVariant::fromValue(l.juros)});
  }

  // An exchange remainder lives under a copy of its payable (every field
  // but the code, as the catalogue lists them).
  long long CopiarPagar(long long codPag) {
    const ResultadoPg c = ExecutarMeu(
        QStringLiteral("select column_name from information_schema.columns where table_schema = current_schema() "
                       "and table_name = 'pagar' and column_name <> 'cod' order by ordinal_position"));
    QStringList colunas;
    for (int i = 0; i < c.Linhas(); ++i) colunas << Aspas(TextoEm(c, i, 0));
    const QString lista = colunas.join(QStringLiteral(", "));
    const ResultadoPg n = ExecutarMeu(
        QStringLiteral("insert into pagar (%1) select %1 from pagar where cod = $1 returning cod").arg(lista), {codPag});
    if (n.Linhas() == 0) ReindexarPagar();
    return TextoEm(n, 0, 0).toLongLong();
  }

  TDataSet* Dados(const char* nome) const {
    TDataSet* d = f_.findChild<TDataSet*>(QLatin1String(nome));
    if (d && !d->Active()) d->Open();
    return d;
  }

  QString Beneficiario() {
    if (listadas_.isEmpty()) return {};
    const bool vendedor = listadas_.first().tipCodMov == 3;
    QList<long long> pagares;
    for (const ParcelaListada& p : listadas_) pagares << p.codPag;
    const ResultadoPg r = ExecutarMeu(
        vendedor ? QStringLiteral("select g.codfor, trim(v.ven), v.cod from pagar g left join vendedor v on v.cod = g.codfor "
                                  "where g.cod = $1")
                 : QStringLiteral("select g.codfor, trim(f.raz), f.cod from pagar g left join forneced f on f.cod = g.codfor "
                                  "where g.cod = any($2::bigint[]) order by g.cod = $1 desc, g.cod"),
        vendedor ? QVariantList{listadas_.first().codPag} : QVariantList{listadas_.first().codPag, ArrayCodigosMeu(pagares)});
    if (r.Linhas() == 0 || TextoEm(r, 0, 2).isEmpty())
      throw tMeuErroMeu((vendedor ? QStringLiteral("Vendedor ") : QStringLiteral("Fornecedor ")) +
                        (r.Linhas() ? TextoEm(r, 0, 0) : QString()) + QStringLiteral("não encontrado"));
    const QString nome = TextoEm(r, 0, 1);
    for (int i = 1; !vendedor && i < r.Linhas(); ++i)
      if (TextoEm(r, i, 1) != nome) return {};
    return nome;
  }

  // The assistant keeps the cheques being typed in memory: each is written
  // here, issued to the payee on the payment date, before its links.
  void LigarChequesProprios() {
    TDataSet* cheques = Dados("tCheEmiTem");
    if (!cheques) return;
    const QString nome = Beneficiario();
    const auto campo = [cheques](const char* n) { return cheques->FieldByName(QLatin1String(n)); };
    for (cheques->First(); !cheques->Eof(); cheques->Next()) {
      const QString numero = campo("ch")->AsString().trimmed();
      const int conta = campo("codcc")->AsInteger();
      const TField* his = cheques->FindField(QStringLiteral("his"));
      const TField* datLan = cheques->FindField(QStringLiteral("DatLan"));
      ExecutarMeu(QStringLiteral("insert into chemi (codcc, ch, con, nom, vlr, datemi, datpre, datlan, his) "
                                 "values ($1, $2, 0, $3, $4, $5, $6, $7, $8)"),
                  {conta, numero, nome, QVariant::fromValue(campo("vlr")->AsCurrency()), DataPagar(data_),
                   DataPagar(campo("DatPre")->AsDate()), datLan ? DataPagar(datLan->AsDate()) : QVariant(),
                   his && !his->IsNull() ? QVariant(his->AsString()) : QVariant()});
      for (const LinhaPagamento& l : linhas_)
        ExecutarMeu(QStringLiteral("insert into chxpag (codparpag, ch, codcc) values ($1, $2, $3)"), {l.cod, numero, conta});
    }
  }

  void RepassarChequesClientes() {
    TDataSet* cheques = Dados("cCheCli");
    if (!cheques) return;
    QList<long long> escolhidos;
    for (cheques->First(); !cheques->Eof(); cheques->Next())
      if (cheques->FieldByName(QStringLiteral("sel"))->AsBoolean())
        escolhidos << cheques->FieldByName(QStringLiteral("cod"))->AsInteger();
    for (long long c : escolhidos)
      for (const LinhaPagamento& l : linhas_)
        ExecutarMeu(QStringLiteral("insert into chreppag (codchrec, codparpag) values ($1, $2)"), {c, l.cod});
    // The assistant listed them in hand; one passed on, deposited or deleted
    // meanwhile at another workstation refuses the payment.
    for (long long c : escolhidos)
      if (ExecutarMeu(QStringLiteral("update chrec set con = 2 where cod = $1 and coalesce(con, 0) in (0, -1) returning cod"),
                      {c})
              .Linhas() == 0)
        throw RecusaPagar{QStringLiteral("Erro ao pagar"), QStringLiteral("Um cheque selecionado foi usado em outra estação")};
  }

  void LancarConta() {
    const int conta = TextoPagar(f_, "lbCodCC").trimmed().toInt();
    if (ExecutarMeu(QStringLiteral("select 1 from cc where cod = $1"), {conta}).Linhas() == 0) ReindexarPagar();
    const Decimal valor = ConverterMoeda(TextoPagar(f_, "eValPag"));
    const int lancamento = LancarContaCorrente({conta, data_, TipoPagar, -valor, QString(), std::nullopt});
    QList<long long> codigos;
    for (const LinhaPagamento& l : linhas_) codigos << l.cod;
    ExecutarMeu(QStringLiteral("update parpag set codlancc = $2 where cod = any($1::bigint[])"),
                {ArrayCodigosMeu(codigos), lancamento});
  }

  void AbrirAdiantamentos() {
    QList<long long> codigos;
    for (const LinhaPagamento& l : linhas_) codigos << l.cod;
    ExecutarMeu(QStringLiteral("insert into saladipag (codparpag, sal) select cod, vlrpag from parpag "
                               "where cod = any($1::bigint[]) and trim(numpar) = 'AD' order by cod"),
                {ArrayCodigosMeu(codigos)});
  }

  TForm& f_;
  const QList<ParcelaListada>& listadas_;
  int forma_;
  QDate data_;
  QList<LinhaPagamento> linhas_;
};

}  // namespace

bool PagarContas(const QString& Contas) {
  if (!VerificarPermissao(QStringLiteral("Pag"), QStringLiteral("CadPag"), QStringLiteral("Não pode pagar"))) return false;
  const bool semPlano = VerificarPermissao(QStringLiteral("PagSemPlaCon"), QStringLiteral("CadPag"));
  const QList<long long> codigos = CodigosPagar(Contas);
  QList<ParcelaListada> listadas;
  Decimal total;
  bool falhou = false;
  try {
    for (long long c : codigos) {
      listadas << LerParcelaListada(c);
      total += listadas.last().vlrPag;
      ConferirParcelaPagar(listadas.last(), semPlano, falhou);
    }
  } catch (const RecusaPagar& r) {
    ExibirMensagem(r.titulo, r.texto, 1, 1);
    return false;
  }
  std::unique_ptr<TForm> assistente(CriarFormulario(QStringLiteral("TmovPaga")));
  if (falhou || !assistente) return false;
  QStringList lista;
  for (long long c : codigos) lista << QString::number(c);
  const QDate ultimo = listadas.isEmpty() ? QDate() : listadas.last().vencimento;
  EntregarPagar(*assistente, "eDatnovovcto", ultimo.isValid() ? ultimo.toString(QStringLiteral("dd/MM/yyyy")) : QString());
  EntregarPagar(*assistente, "contas", lista.join(u'|'));
  EntregarPagar(*assistente, "vlr", total.Formatar(2, false));
  if (assistente->ShowModal() != mrOk) return false;
  try {
    const MotivoLogAntecipado motivo(QStringLiteral("ParPag"), QStringLiteral("Pagar"));
    TransacaoGuarda transacao;
    GravacaoPagamento(*assistente, listadas).Gravar();
    transacao.Confirmar();
    return true;
  } catch (const RecusaPagar& r) {
    ExibirMensagem(r.titulo, r.texto, 1, 1);
    return false;
  } catch (const tMeuErroMeu& e) {
    if (e.Silencioso()) throw;
    ExibirMensagem(QStringLiteral("Erro ao pagar"), e.Mensagem(), 1, 1);
    return false;
  } catch (const EDatabaseError& e) {
    ExibirMensagem(QStringLiteral("Erro ao pagar"), TextoDaFalha(e), 1, 1);
    return false;
  }
}
