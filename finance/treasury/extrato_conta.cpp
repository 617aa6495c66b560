#include "finance/treasury/extrato_conta.h"

#include <QList>
#include <QVariant>

#include "business/sql_meu.h"
#include "foundation/sessao/sessao.h"
#include "reports/engine/rsof1.h"

namespace {

// One printed row: texts at columns (0: one column after the last text),
// the amount shown, and what it adds to the balance.
struct TextoExtrato {
  int coluna;
  QString texto;
};
struct LinhaExtrato {
  QDate data;
  QList<TextoExtrato> textos;
  bool temValor = true;
  Decimal mostrado;
  bool credito = false;
  Decimal noSaldo;
  Decimal bloqueado;
  QList<QPair<QString, Decimal>> centros;
};

QString SeisDigitosExtrato(const QString& codigo) {
  return codigo.isEmpty() ? QString(6, u' ') : codigo.rightJustified(6, u'0');
}

QDate DataExtrato(const ResultadoPg& r, int i, int c) {
  return QDate::fromString(r.Texto(i, c).left(10), QStringLiteral("yyyy-MM-dd"));
}

// The cost centres of the allocation rows, "nome\tvalor" lines.
QList<QPair<QString, Decimal>> CentrosExtrato(const QString& texto) {
  QList<QPair<QString, Decimal>> centros;
  for (const QString& l : texto.split(u'\n', Qt::SkipEmptyParts))
    centros << QPair<QString, Decimal>{l.section(u'\t', 0, 0),
                                       Decimal::LerSimples(l.section(u'\t', 1, 1)).value_or(Decimal())};
  return centros;
}

QString SqlCentrosExtrato(bool ligado, const QString& tipo, const QString& movimento) {
  if (!ligado) return QStringLiteral(", ''");
  return QStringLiteral(", coalesce((select string_agg(coalesce(rtrim(k.cencus), '') || chr(9) || coalesce(m.val, 0)::text, "
                        "chr(10) order by m.cod) from movplaco m left join cencus k on k.cod = m.codcencus "
                        "where m.tipmov = %1 and m.codmov in (%2)), '')")
      .arg(tipo, movimento);
}

bool Imobiliaria() { return RegCli.Cadastro[EmpresaAtual].Imobiliario(); }

QList<LinhaExtrato> LancamentosExtrato(int conta, const OpcoesExtrato& o) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral(
          "select l.datlan, l.codtipcc, coalesce(rtrim(t.tipcc), ''), round(coalesce(l.vlr, 0), 2), "
          "coalesce(rtrim(l.doc), ''), coalesce(x.rec::text, ''), coalesce(x.fan, ''), coalesce(x.numpar, ''), "
          "coalesce(x.codmov::text, '') "
          "from lancc l left join tipcc t on t.cod = l.codtipcc "
          "left join lateral (select r.cod as rec, rtrim(c.fan) as fan, rtrim(p.numpar) as numpar, r.codmov "
          "  from chrecdep d join chxrec y on y.codchrec = d.codchrec join parrec p on p.cod = y.codparrec "
          "  join receber r on r.cod = p.codrec left join cliente c on c.cod = r.codcli "
          "  where d.codlancc = l.cod order by d.cod, y.cod limit 1) x on l.codtipcc = 14 "
          "where l.codcc = $1 and l.datlan between $2 and $3 and l.codtipcc not in (2, 3) "
          "order by l.datlan, l.codtipcc, l.cod"),
      {conta, o.inicio, o.fim});
  const int colunaDoc = Imobiliaria() ? 72 : 57;
  QList<LinhaExtrato> linhas;
  for (int i = 0; i < r.Linhas(); ++i) {
    LinhaExtrato l;
    l.data = DataExtrato(r, i, 0);
    const int tipo = InteiroEm(r, i, 1);
    const Decimal vlr = DecimalEm(r, i, 3);
    l.noSaldo = vlr;
    if (tipo == TipoDepBloqueado || tipo == TipoDesbloqueio) l.bloqueado = -vlr;
    l.temValor = vlr != Decimal();
    l.mostrado = vlr;
    l.credito = vlr > Decimal();
    if (tipo == TipoRecebDinheiro) {
      l.textos = {{7, QStringLiteral("Rec")}, {0, SeisDigitosExtrato(TextoEm(r, i, 5))}, {0, TextoEm(r, i, 6).left(30)},
                  {57, TextoEm(r, i, 7)}, {62, TextoEm(r, i, 8).left(9)}};
    } else {
      l.textos = {{7, TextoEm(r, i, 2)}};
    }
    if (!TextoEm(r, i, 4).isEmpty()) l.textos << TextoExtrato{colunaDoc, QStringLiteral(" - ") + TextoEm(r, i, 4)};
    linhas << l;
  }
  return linhas;
}

// Type 3 (receivable) or 2 (payable) entries, one row per instalment; the
// balance takes each entry's value once.
QList<LinhaExtrato> QuitacoesExtrato(int conta, const OpcoesExtrato& o, bool receber) {
  const QString parcela = receber ? QStringLiteral("parrec") : QStringLiteral("parpag");
  const QString conta_ = receber ? QStringLiteral("receber") : QStringLiteral("pagar");
  const QString pessoa = receber ? QStringLiteral("cliente") : QStringLiteral("forneced");
  const QString chave = receber ? QStringLiteral("codrec") : QStringLiteral("codpag");
  const QString pessoaChave = receber ? QStringLiteral("codcli") : QStringLiteral("codfor");
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select l.datlan, l.cod, round(coalesce(l.vlr, 0), 2), p.cod is not null and c.cod is not null, "
                     "c.cod, coalesce(rtrim(f.fan), ''), coalesce(rtrim(p.numpar), ''), coalesce(rtrim(c.doc), ''), "
                     "coalesce(rtrim(c.obs::text), ''), round(coalesce(p.vlrpag, 0) + coalesce(p.vlrdif, 0), 2), "
                     "round(coalesce(l.vlr, 0) + coalesce(p.vlrdif, 0), 2)") +
          SqlCentrosExtrato(o.centroCusto, receber ? QStringLiteral("3") : QStringLiteral("2"), QStringLiteral("c.cod")) +
          QStringLiteral(" from lancc l left join %1 p on p.codlancc = l.cod left join %2 c on c.cod = p.%3 "
                         "left join %4 f on f.cod = c.%5 "
                         "where l.codcc = $1 and l.datlan between $2 and $3 and l.codtipcc = %6 "
                         "order by l.datlan, l.codtipcc, l.cod, p.cod")
              .arg(parcela, conta_, chave, pessoa, pessoaChave, receber ? QStringLiteral("3") : QStringLiteral("2")),
      {conta, o.inicio, o.fim});
  QList<LinhaExtrato> linhas;
  int anterior = 0;
  for (int i = 0; i < r.Linhas(); ++i) {
    LinhaExtrato l;
    l.data = DataExtrato(r, i, 0);
    const int lancamento = InteiroEm(r, i, 1);
    l.noSaldo = lancamento == anterior ? Decimal() : DecimalEm(r, i, 2);
    anterior = lancamento;
    l.credito = receber;
    if (r.Texto(i, 3) == QStringLiteral("t")) {
      const QString codigo = SeisDigitosExtrato(TextoEm(r, i, 4));
      l.textos = {{7, receber ? QStringLiteral("Rec ") + codigo + QStringLiteral(" - ")
                              : QStringLiteral("Pag ") + codigo + QStringLiteral(" ")},
                  {0, TextoEm(r, i, 5).left(32)}, {57, TextoEm(r, i, 6)}, {62, TextoEm(r, i, 7).left(9)},
                  {72, TextoEm(r, i, 8).left(17)}};
      l.mostrado = receber ? DecimalEm(r, i, 9) : -DecimalEm(r, i, 9);
    } else {
      l.textos = {{7, receber ? QStringLiteral("Receber não vinculado") : QStringLiteral("Pagar não vinculado")}};
      l.mostrado = DecimalEm(r, i, 10);
    }
    l.centros = CentrosExtrato(TextoEm(r, i, 11));
    linhas << l;
  }
  return linhas;
}

// Issued cheques: cleared ones on their clearing day, the others (when
// asked) on their pre-dated day, marked "Ch* ".
QList<LinhaExtrato> ChequesExtrato(int conta, const OpcoesExtrato& o, bool conciliados) {
  const QString data = conciliados ? QStringLiteral("datcon") : QStringLiteral("datpre");
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select e.%1, coalesce(rtrim(e.ch), ''), coalesce(rtrim(e.nom), ''), coalesce(rtrim(e.his), ''), "
                     "round(coalesce(e.vlr, 0), 2)")
              .arg(data) +
          SqlCentrosExtrato(o.centroCusto, QStringLiteral("2"),
                            QStringLiteral("select p.codpag from chxpag x join parpag p on p.cod = x.codparpag "
                                           "where x.codcc = e.codcc and trim(x.ch) = trim(e.ch)")) +
          QStringLiteral(" from chemi e where e.codcc = $1 and coalesce(e.con, 0) = %1 and e.%2 between $2 and $3 "
                         "order by e.%2, e.ch")
              .arg(conciliados ? 1 : 0)
              .arg(data),
      {conta, o.inicio, o.fim});
  QList<LinhaExtrato> linhas;
  for (int i = 0; i < r.Linhas(); ++i) {
    LinhaExtrato l;
    l.data = DataExtrato(r, i, 0);
    l.textos = {{7, (conciliados ? QStringLiteral("Ch  ") : QStringLiteral("Ch* ")) +
                        SeisDigitosExtrato(TextoEm(r, i, 1)) + QStringLiteral(" - ") + TextoEm(r, i, 2).left(32)},
                {57, QStringLiteral(" - ") + TextoEm(r, i, 3).left(32)}};
    l.mostrado = -DecimalEm(r, i, 4);
    l.noSaldo = l.mostrado;
    l.centros = CentrosExtrato(TextoEm(r, i, 5));
    linhas << l;
  }
  return linhas;
}

class ImpressaoExtrato {
public:
  ImpressaoExtrato(tRelSof1& r, const std::function<void()>& cabecalho) : r_(r), cabecalho_(cabecalho) {}

  int ProximaLinha(int salto = 1) const { return r_.texto.LinhaAtualTexto + salto; }

  void Texto(int coluna, int linha, const QString& t) {
    r_.ImprimeTexto(coluna > 0 ? coluna : r_.texto.ColunaSeguinteTexto + 1, linha, t);
  }

  // After a printed row the engine may ask for a new page.
  void Ejetar() {
    if (!r_.texto.EjetarPagina) return;
    r_.EjectTexto();
    cabecalho_();
  }

  void Movimento(const LinhaExtrato& l, Decimal& creditos, Decimal& debitos, bool centroCusto) {
    if (!l.temValor) return;
    const int linha = ProximaLinha();
    Texto(1, linha, l.data.toString(QStringLiteral("dd/MM")));
    for (const TextoExtrato& t : l.textos) Texto(t.coluna, linha, t.texto);
    // A line is written left to right: the cost centre comes before the amount.
    if (centroCusto && !l.centros.isEmpty())
      Texto(94, linha, l.centros.size() == 1 ? l.centros.first().first.left(10) : QStringLiteral("Vários"));
    Texto(l.credito ? 106 : 120, linha, ValorExtrato(l.mostrado, 14));
    if (l.noSaldo > Decimal()) creditos = creditos + l.noSaldo;
    else debitos = debitos + l.noSaldo;
    if (centroCusto) Centros(l);
    Ejetar();
  }

private:
  void Centros(const LinhaExtrato& l) {
    if (l.centros.size() <= 1) return;
    for (const auto& c : l.centros) {
      const int proxima = ProximaLinha();
      Texto(83, proxima, c.first.left(10));
      Texto(94, proxima, ValorExtrato(c.second, 10));
    }
  }

  tRelSof1& r_;
  std::function<void()> cabecalho_;
};

void PrevisaoExtrato(tRelSof1& r, ImpressaoExtrato& p, int conta, const OpcoesExtrato& o, Decimal saldoFinal) {
  const ResultadoPg ch = ExecutarMeu(
      QStringLiteral("select coalesce(rtrim(ch), ''), datpre, coalesce(rtrim(nom), ''), round(coalesce(vlr, 0), 2) "
                     "from chemi where codcc = $1 and coalesce(con, 0) = 0 and datpre <= $2 order by datpre, ch"),
      {conta, o.fim});
  Decimal totalCheques;
  if (ch.Linhas() > 0) {
    if (!r.SeCabe(4)) p.Ejetar();
    p.Texto(1, p.ProximaLinha(), QStringLiteral("Cheques pré-datados vencidos e não conciliados"));
    p.Texto(1, p.ProximaLinha(), QString());
    for (int i = 0; i < ch.Linhas(); ++i) {
      const int linha = p.ProximaLinha();
      p.Texto(1, linha, SeisDigitosExtrato(TextoEm(ch, i, 0)) + u' ' +
                            DataExtrato(ch, i, 1).toString(QStringLiteral("dd/MM/yyyy")) + u' ' +
                            TextoEm(ch, i, 2).left(40));
      p.Texto(120, linha, ValorExtrato(DecimalEm(ch, i, 3), 14));
      totalCheques = totalCheques + DecimalEm(ch, i, 3);
      p.Ejetar();
    }
    p.Texto(50, p.ProximaLinha(), QStringLiteral("                 --------------"));
    p.Texto(50, p.ProximaLinha(), QStringLiteral("Total Ch. Venc.: ") + ValorExtrato(-totalCheques, 14));
  }
  // Only the debits programmed on this account: another account's do not
  // lower this one's forecast.
  const ResultadoPg db = ExecutarMeu(
      QStringLiteral("select g.cod, p.datven, case when g.tipcodmov = 3 then coalesce(rtrim(v.ven), '') "
                     "else coalesce(rtrim(f.fan), '') end, round(coalesce(p.vlrpag, 0), 2) "
                     "from parpag p join pagar g on g.cod = p.codpag left join forneced f on f.cod = g.codfor "
                     "left join vendedor v on v.cod = g.codmov "
                     "where coalesce(p.pag, 0) < 1 and p.codforpag = 3 and p.datven <= $2 "
                     "and exists (select 1 from parpagcc x where x.codparpag = p.cod and x.codcc = $1) "
                     "order by p.datven, p.cod"),
      {conta, o.fim});
  Decimal totalDebitos;
  if (db.Linhas() > 0) {
    p.Texto(1, p.ProximaLinha(2), QString(80, u'='));
    p.Texto(1, p.ProximaLinha(), QStringLiteral("Débitos automáticos vencidos e não conciliados"));
    p.Texto(1, p.ProximaLinha(), QString());
    for (int i = 0; i < db.Linhas(); ++i) {
      const int linha = p.ProximaLinha();
      p.Texto(1, linha, SeisDigitosExtrato(TextoEm(db, i, 0)) + u' ' +
                            DataExtrato(db, i, 1).toString(QStringLiteral("dd/MM/yyyy")));
      r.ImprimeTexto(r.texto.ColunaSeguinteTexto + 2, linha, TextoEm(db, i, 2));
      p.Texto(60, linha, ValorExtrato(DecimalEm(db, i, 3), 12));
      totalDebitos = totalDebitos + DecimalEm(db, i, 3);
      p.Ejetar();
    }
    p.Texto(1, p.ProximaLinha(2), QStringLiteral("Total Deb. Venc.: ") + ValorExtrato(-totalDebitos, 14));
    p.Texto(1, p.ProximaLinha(), QString(80, u'='));
  }
  p.Texto(50, p.ProximaLinha(), QStringLiteral("                 --------------"));
  p.Texto(50, p.ProximaLinha(),
          QStringLiteral("Saldo Previsto : ") + ValorExtrato(saldoFinal - totalCheques - totalDebitos, 14));
  p.Texto(1, p.ProximaLinha(), QString());
}

}  // namespace

QString ValorExtrato(Decimal v, int largura) { return v.Formatar(2, true).rightJustified(largura); }

ResultadoExtrato ImprimirExtratoConta(tRelSof1& r, int conta, const OpcoesExtrato& o,
                                      const std::function<void()>& cabecalho, const std::function<void()>& avancar) {
  ImpressaoExtrato p(r, cabecalho);
  const SaldoConta anterior = SaldoAnteriorExtrato(conta, o.inicio.addDays(-1), o.naoConciliados);
  const int linhaAnterior = p.ProximaLinha();
  p.Texto(1, linhaAnterior, QStringLiteral("Saldo Anterior:"));
  p.Texto(120, linhaAnterior, anterior.sal.Formatar(2, false).rightJustified(14));
  const QList<LinhaExtrato> fontes[] = {
      LancamentosExtrato(conta, o), QuitacoesExtrato(conta, o, true), QuitacoesExtrato(conta, o, false),
      ChequesExtrato(conta, o, true), o.naoConciliados ? ChequesExtrato(conta, o, false) : QList<LinhaExtrato>()};
  int posicao[5] = {0, 0, 0, 0, 0};
  auto restam = [&] {
    for (int f = 0; f < 5; ++f)
      if (posicao[f] < fontes[f].size()) return true;
    return false;
  };
  Decimal saldo = anterior.sal, bloqueado = anterior.salBlo;
  for (QDate dia = o.inicio; restam(); dia = dia.addDays(1)) {
    Decimal creditos, debitos;
    for (int f = 0; f < 5; ++f)
      for (; posicao[f] < fontes[f].size() && fontes[f][posicao[f]].data <= dia; ++posicao[f]) {
        const LinhaExtrato& l = fontes[f][posicao[f]];
        bloqueado = bloqueado + l.bloqueado;
        p.Movimento(l, creditos, debitos, o.centroCusto);
      }
    saldo = saldo + creditos + debitos;
    if ((creditos != Decimal() || debitos != Decimal()) && o.saldoDiario) {
      const int linha = p.ProximaLinha();
      p.Texto(1, linha, QStringLiteral("Saldo do Dia: ") + QString(91, u'-'));
      p.Texto(106, linha, ValorExtrato(saldo, 14));
      p.Ejetar();
    }
    if (avancar) avancar();
  }
  p.Texto(50, p.ProximaLinha(), QStringLiteral("                 --------------"));
  const int linhaFinal = p.ProximaLinha();
  p.Texto(1, linhaFinal, QStringLiteral("Saldo Bloqueado:     ") + ValorExtrato(bloqueado, 14));
  p.Texto(50, linhaFinal, QStringLiteral("Saldo Atual:     ") + ValorExtrato(saldo, 14));
  p.Texto(1, p.ProximaLinha(), QString());
  if (o.previsao) PrevisaoExtrato(r, p, conta, o, saldo);
  return {{saldo, bloqueado}};
}
