#include "finance/receivables/reparcelamento.h"

#include <QStringList>
#include <exception>
#include <functional>
#include <optional>

#include "business/bloqueio_parcelas.h"
#include "business/codigos_meu.h"
#include "business/sql_meu.h"
#include "finance/receivables/colunas_tabela.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/transacao.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/numeros.h"
#include "business/quadro.h"

namespace {

const QString kTituloReparcelamento = QStringLiteral("Não pode reparcelar");

// The instalments as the list showed them when the plan was made, taken
// again on the locked rows: one deleted or changed at another workstation
// meanwhile refuses the run (the plan no longer fits what is owed).
void ExigirParcelasComoListadas(const std::vector<MarcadaReparcelamento>& marcadas) {
  for (const MarcadaReparcelamento& m : marcadas) {
    const ResultadoPg r = ExecutarMeu(QStringLiteral("select coalesce(vlrpag, 0) from parrec where cod = $1"), {m.cod});
    if (r.Linhas() == 0) throw RecusaSobBloqueio{kTituloReparcelamento, TextoParcelaExcluidaOutraEstacao(m.cod)};
    if (ArredondarValor(DecimalEm(r, 0, 0)) != ArredondarValor(m.vlrPag))
      throw RecusaSobBloqueio{kTituloReparcelamento,
                              QStringLiteral("A parcela %1 foi alterada em outra estação").arg(m.cod)};
  }
}

// The whole run in one transaction; a failure is shown and keeps nothing.
// The paid check of ConferirReparcelamento is taken again on the locked
// instalments: one received while the payment-conditions dialog was open
// refuses the whole run, and so does one deleted or changed.
bool GravarReparcelamento(const std::vector<MarcadaReparcelamento>& marcadas, const std::function<void()>& escrever,
                          const std::optional<QString>& operacaoLog = std::nullopt) {
  try {
    // The reason of the receivable's log rows, when the log asks one, is
    // asked before the transaction opens.
    std::optional<MotivoLogAntecipado> motivo;
    if (operacaoLog) motivo.emplace(QStringLiteral("Receber"), *operacaoLog);
    TransacaoGuarda t;
    QList<long long> parcelas;
    for (const MarcadaReparcelamento& m : marcadas) parcelas << m.cod;
    ExigirParcelasAbertas(LadoParcelas::Receber, QStringLiteral("cod = any($1::bigint[])"), {ArrayCodigosMeu(parcelas)},
                          kTituloReparcelamento, QStringLiteral("Existe parcelas pagas selecionadas"));
    ExigirParcelasComoListadas(marcadas);
    escrever();
    t.Confirmar();
    return true;
  } catch (const RecusaSobBloqueio& r) {
    return MostrarRecusaSobBloqueio(r);
  } catch (const std::exception& e) {
    ExibirMensagem(QStringLiteral("Erro ao reparcelar"), TextoDaFalha(e), 1, 1);
    return false;
  }
}

// A copy of the row of tabela (every column but the key), returning the new key.
int CopiarLinhaReparcelamento(const QString& tabela, int cod) {
  const QString colunas = ColunasComunsTabelas(tabela, tabela, {QStringLiteral("cod")}).join(u',');
  return InteiroEm(ExecutarMeu(QStringLiteral("insert into %1 (%2) select %2 from %1 where cod = $1 returning cod")
                                   .arg(tabela, colunas),
                               {cod}),
                   0, 0);
}

// The pouring of the plan, instalment after instalment.
class DespejoReparcelamento {
public:
  DespejoReparcelamento(std::vector<PlanoReparcelamento> plano, bool porCategoria)
      : plano_(std::move(plano)), porCategoria_(porCategoria) {}

  void Parcela(int cod) {
    if (Esgotado()) return;
    const ResultadoPg r =
        ExecutarMeu(QStringLiteral("select coalesce(vlrpag, 0), codrec from parrec where cod = $1"), {cod});
    if (r.Linhas() == 0) return;
    Decimal restante = DecimalEm(r, 0, 0);
    int atual = cod;
    while (restante > Decimal() && !Esgotado()) {
      PlanoReparcelamento& p = plano_[indice_];
      const Decimal antigo = restante;
      const Decimal novo = p.ValPar < antigo ? p.ValPar : antigo;
      restante = antigo - novo;
      // The remainder keeps the instalment's old data: copied before it changes.
      const int resto = restante > Decimal() ? Dividir(atual, restante) : 0;
      ExecutarMeu(QStringLiteral("update parrec set vlrpag = $2, datven = $3, numblo = $4, datpro = $3, valblopro = $2 "
                                 "where cod = $1"),
                  {atual, QVariant::fromValue(novo), p.DatVen, p.NumBlo});
      if (porCategoria_)
        ExecutarMeu(QStringLiteral("update receber set codcat = $2 where cod = (select codrec from parrec where cod = $1)"),
                    {atual, p.codCat});
      p.ValPar -= novo;
      ultima_ = atual;
      if (p.ValPar == Decimal()) ++indice_;
      atual = resto;
    }
  }

  // What the plan has over the instalments goes to the last one written.
  void Sobra() {
    if (Esgotado() || ultima_ == 0 || plano_[indice_].ValPar <= Decimal()) return;
    ExecutarMeu(QStringLiteral("update parrec set valblopro = coalesce(valblopro, 0) + $2 where cod = $1"),
                {ultima_, QVariant::fromValue(plano_[indice_].ValPar)});
  }

private:
  bool Esgotado() const { return indice_ >= plano_.size(); }

  int Dividir(int cod, const Decimal& valor) {
    const int nova = CopiarLinhaReparcelamento(QStringLiteral("parrec"), cod);
    ExecutarMeu(QStringLiteral("update parrec set vlrpag = $2 where cod = $1"), {nova, QVariant::fromValue(valor)});
    if (porCategoria_) {
      const int conta = CopiarLinhaReparcelamento(
          QStringLiteral("receber"),
          InteiroEm(ExecutarMeu(QStringLiteral("select codrec from parrec where cod = $1"), {cod}), 0, 0));
      ExecutarMeu(QStringLiteral("update parrec set codrec = $2 where cod = $1"), {nova, conta});
    }
    return nova;
  }

  std::vector<PlanoReparcelamento> plano_;
  bool porCategoria_;
  size_t indice_ = 0;
  int ultima_ = 0;
};

// The instalment kept in parrecrep under the re-instalment rep, then removed.
void GuardarParcelaReparcelamento(int cod, int rep) {
  const QStringList colunas =
      ColunasComunsTabelas(QStringLiteral("parrec"), QStringLiteral("parrecrep"),
                           {QStringLiteral("cod"), QStringLiteral("codparrec"), QStringLiteral("codreprec")});
  ExecutarMeu(QStringLiteral("insert into parrecrep (%1, codparrec, codreprec) select %1, cod, $2 from parrec "
                             "where cod = $1")
                  .arg(colunas.join(u',')),
              {cod, rep});
  ExecutarMeu(QStringLiteral("delete from parrec where cod = $1"), {cod});
}

// A new instalment with the data of the kept one modelo.
void CriarParcelaReparcelamento(int modelo, int rep, int numero, const PlanoReparcelamento& p) {
  const QStringList colunas = ColunasComunsTabelas(
      QStringLiteral("parrecrep"), QStringLiteral("parrec"),
      {QStringLiteral("cod"), QStringLiteral("codparrec"), QStringLiteral("codreprec"), QStringLiteral("numpar"),
       QStringLiteral("vlrpag"), QStringLiteral("valblopro"), QStringLiteral("datven"), QStringLiteral("numblo"),
       QStringLiteral("datpro")});
  ExecutarMeu(QStringLiteral("insert into parrec (%1, numpar, vlrpag, valblopro, codreprec, datven, numblo, datpro) "
                             "select %1, $3, $4, $4, $2, $5, $6, $5 from parrecrep "
                             "where codparrec = $1 and codreprec = $2")
                  .arg(colunas.join(u',')),
              {modelo, rep, QStringLiteral("R") + QString::number(numero), QVariant::fromValue(p.ValPar), p.DatVen,
               p.NumBlo});
}

}  // namespace

bool ConferirReparcelamento(const std::vector<MarcadaReparcelamento>& marcadas, bool comHistorico,
                            const Decimal& total) {
  bool ok = true;
  const auto recusar = [&ok](const char* texto) {
    ExibirMensagem(kTituloReparcelamento, QString::fromUtf8(texto), 1, 1);
    ok = false;
  };
  const MarcadaReparcelamento* anterior = nullptr;
  for (const MarcadaReparcelamento& m : marcadas) {
    const ResultadoPg r = ExecutarMeu(QStringLiteral("select coalesce(p.pag, 0), coalesce(r.tipcodmov, 0) from parrec p "
                                                     "left join receber r on r.cod = p.codrec where p.cod = $1"),
                                      {m.cod});
    if (r.Linhas() == 0) continue;
    if (comHistorico && anterior && anterior->doc != m.doc)
      recusar("Existe parcelas selecionadas que são de contratos diferentes");
    anterior = &m;
    if (InteiroEm(r, 0, 0) == 1) recusar("Existe parcelas pagas selecionadas");
    if (InteiroEm(r, 0, 1) == 102) recusar("Existe parcelas selecionadas que foram originadas por contrato de locação");
  }
  if (total == Decimal()) recusar("Selecione pelo menos uma conta");
  return ok;
}

bool ReparcelarNoLugar(const std::vector<MarcadaReparcelamento>& marcadas, std::vector<PlanoReparcelamento> plano,
                       bool porCategoria) {
  return GravarReparcelamento(marcadas, [&] {
    DespejoReparcelamento despejo(std::move(plano), porCategoria);
    for (const MarcadaReparcelamento& m : marcadas) despejo.Parcela(m.cod);
    despejo.Sobra();
  });
}

// The re-instalment belongs to the receivable of the marked instalments
// (they share one document), which also receives the new ones.
bool ReparcelarComHistorico(const std::vector<MarcadaReparcelamento>& marcadas,
                            const std::vector<PlanoReparcelamento>& plano) {
  return GravarReparcelamento(marcadas, [&] {
    int conta = 0, modelo = 0, rep = 0;
    for (const MarcadaReparcelamento& m : marcadas) {
      const int cod = m.cod;
      const ResultadoPg r = ExecutarMeu(QStringLiteral("select codrec from parrec where cod = $1"), {cod});
      if (r.Linhas() == 0) continue;
      if (rep == 0) {
        conta = InteiroEm(r, 0, 0);
        rep = InteiroEm(ExecutarMeu(QStringLiteral("insert into reprec (codrec, datrep, codusu) values ($1, $2, $3) "
                                                   "returning cod"),
                                    {conta, Relogio::Agora().date(), Pg.gCodUsuario.toInt()}),
                        0, 0);
      }
      GuardarParcelaReparcelamento(cod, rep);
      modelo = cod;
    }
    if (rep == 0) return;
    int numero = InteiroEm(ExecutarMeu(QStringLiteral("select count(*) as contador from parrec "
                                                      "where codrec = $1 and numpar like 'R%'"),
                                       {conta}),
                           0, 0) +
                 1;
    for (const PlanoReparcelamento& p : plano) {
      CriarParcelaReparcelamento(modelo, rep, numero++, p);
      RegistrarLogOperacao(QStringLiteral("Receber"), QString::number(conta), QStringLiteral("Reparcelamento"), {}, {},
                           {});
    }
  }, QStringLiteral("Reparcelamento"));
}
