// The closing groups of an imported note (service value, transport,
// volumes, instalments, additional expenses), its links to the movements
// and the gross value checked against the items.
#include <QRegularExpression>
#include <QStringList>

#include "business/impostos_item.h"
#include "business/sql_meu.h"
#include "business/valor_campo.h"
#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/banco.h"
#include "foundation/sessao/faturamento.h"
#include "invoicing/imports/importacao_nota_venda.h"

namespace {
Decimal DecimalDoFechamento(const LinhaRespostaVenda& l, const char* nome) {
  return LerValorCampo(l.Valor(QLatin1String(nome)).trimmed()).value_or(Decimal());
}

QVariant DecimalOuNulo(const LinhaRespostaVenda& l, const char* nome) {
  const QString t = l.Valor(QLatin1String(nome)).trimmed();
  const std::optional<Decimal> d = LerValorCampo(t);
  return t.isEmpty() || !d ? QVariant() : QVariant(d->TextoSimples());
}
}  // namespace

void ImportacaoNotaVenda::GruposFinais() {
  if (AtualE({"PRESER"})) {
    const Decimal servicos = DecimalDoFechamento(*Atual(), "Val");
    valBru_ -= servicos;
    valLiq_ -= servicos;
    LerLinha();
  }
  Transporte();
  Volumes();
  Parcelas();
  DespesasAdicionais();
}

void ImportacaoNotaVenda::Transporte() {
  if (!AtualE({"TRAPEDSA"})) return;
  sitFre_ = Atual()->Valor(QStringLiteral("SitFre"));
  LerLinha();
  if (!AtualE({"FORNECED"})) return;
  const LinhaRespostaVenda& l = *Atual();
  bool inteiro = false;
  l.Valor(QStringLiteral("cod")).trimmed().toInt(&inteiro);
  if (inteiro) {
    tra_ = l.Valor(QStringLiteral("Raz"));
    endTra_ = l.Valor(QStringLiteral("Rua"));
    cgcTra_ = l.Valor(QStringLiteral("cgc"));
    insEstTra_ = l.Valor(QStringLiteral("Ins"));
    const ResultadoPg cid = ExecutarMeu(QStringLiteral("select coalesce(cid, ''), coalesce(uf, '') from cidade where cod = $1"),
                                        {l.Valor(QStringLiteral("CodCid")).trimmed().toInt()});
    if (cid.Linhas() > 0) cidTra_ = TextoEm(cid, 0, 0), ufTra_ = TextoEm(cid, 0, 1);
  }
  LerLinha();
}

void ImportacaoNotaVenda::Volumes() {
  for (; AtualE({"VOLPEDSA"}); LerLinha()) {
    const LinhaRespostaVenda& l = *Atual();
    const QString qua = l.Valor(QStringLiteral("Qua")).trimmed();
    ExecutarMeu(QStringLiteral("insert into volnotfi (codnotfis, mar, num, qua, esp, pesbru, pesliq) "
                               "values ($1, $2, $3, $4::numeric::smallint, $5, $6::numeric, $7::numeric)"),
                {c_, l.Valor(QStringLiteral("Mar")), l.Valor(QStringLiteral("Num")),
                 qua.isEmpty() ? QVariant() : QVariant(LerValorCampo(qua).value_or(Decimal()).TextoSimples()),
                 l.Valor(QStringLiteral("Esp")), DecimalOuNulo(l, "PesBru"), DecimalOuNulo(l, "PesLiq")});
  }
}

void ImportacaoNotaVenda::Parcelas() {
  int numero = 0;
  for (; AtualE({"PARPED"}); LerLinha()) {
    const LinhaRespostaVenda& l = *Atual();
    const QDate dat = QDate::fromString(l.Valor(QStringLiteral("Dat")).trimmed(), QStringLiteral("dd/MM/yyyy"));
    ExecutarMeu(QStringLiteral("insert into parnotfi (cnotfis, num, dat, val) values ($1, $2, $3, $4::numeric)"),
                {c_, QString::number(++numero), dat.isValid() ? QVariant(dat) : QVariant(), DecimalOuNulo(l, "Val")});
  }
}

// Only the expense columns of the note may be named; their value comes off
// the discount when it fits in it.
void ImportacaoNotaVenda::DespesasAdicionais() {
  for (; AtualE({"DESADI"}); LerLinha()) {
    const LinhaRespostaVenda& l = *Atual();
    const QString nome = l.Valor(QStringLiteral("NomDes")).trimmed();
    const QString texto = l.Valor(QStringLiteral("Val")).trimmed();
    if (nome.isEmpty() || texto.isEmpty()) continue;
    Decimal* campo = nome.compare(QLatin1String("ValFre"), Qt::CaseInsensitive) == 0   ? &valFre_
                     : nome.compare(QLatin1String("ValSeg"), Qt::CaseInsensitive) == 0 ? &valSeg_
                     : nome.compare(QLatin1String("ValOut"), Qt::CaseInsensitive) == 0 ? &valOut_
                     : nome.compare(QLatin1String("ValCom"), Qt::CaseInsensitive) == 0 ? &valCom_
                                                                                         : nullptr;
    if (!campo) Recusar(QStringLiteral("Erro ao gerar Nota Fiscal.|Campo de despesa inválido: ") + nome);
    const Decimal valor = LerValorCampo(texto).value_or(Decimal());
    *campo = valor;
    if (valor <= valDes_) valDes_ -= valor;
  }
}

// Each movement code gets its link; the Suframa discounts of all of them
// make one remark.
void ImportacaoNotaVenda::Vinculos() {
  if (!(FaturouVenda || MonitoraReqFat) || f_.vModNotFis != QLatin1String("55")) return;
  const bool suframa = ExisteTabela(QStringLiteral("impsuf"));
  const QString inicio = QStringLiteral(" Descontos Suframa: ");
  QString obs = inicio;
  Decimal somaValor, somaAliquota;
  for (QString codigo : codPed_.split(u',', Qt::SkipEmptyParts)) {
    codigo = codigo.trimmed();
    if (!codigo.isEmpty() && !codigo.at(0).isDigit()) codigo.remove(0, 1);
    const int cod = codigo.toInt();
    if (suframa) {
      const ResultadoPg r = ExecutarMeu(
          QStringLiteral("select coalesce(alides, 0), coalesce(desimp, ''), coalesce(valdes, 0) from impsuf "
                         "where codpedsai = $1 order by 1, 2"),
          {cod});
      for (int i = 0; i < r.Linhas(); ++i) {
        obs += DecimalEm(r, i, 0).Formatar(2) + QStringLiteral("% ") + TextoEm(r, i, 1) + u'=' +
               DecimalEm(r, i, 2).Formatar(2) + QStringLiteral("/ ");
        somaAliquota += DecimalEm(r, i, 0);
        somaValor += DecimalEm(r, i, 2);
      }
    }
    ExecutarMeu(QStringLiteral("insert into notfismov (cnotfis, codtipmov, codmov) values ($1, 2, $2)"), {c_, cod});
  }
  if (somaValor > Decimal())
    obs += QStringLiteral("Total ") + somaAliquota.Formatar(2) + u'=' + somaValor.Formatar(2);
  if (obs.size() > inicio.size()) obs_ += obs;
}

void ImportacaoNotaVenda::ValorBruto() {
  if (valBru_ == Decimal() || valBru_ != totalItens_) {
    valBru_ = totalItens_;
    if (valLiq_ <= Decimal()) valLiq_ = totalItens_;
    else valDes_ = totalItens_ - valLiq_;
    if (valDes_ < Decimal()) valDes_ = Decimal();
  }
}
