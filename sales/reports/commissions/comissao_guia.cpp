#include "sales/reports/commissions/comissao_guia.h"

#include <QFile>
#include <QVariantList>
#include <algorithm>

#include "business/sql_meu.h"
#include "foundation/erros.h"
#include "foundation/geral/transacao.h"
#include "foundation/ini/caminho.h"
#include "foundation/ini/perfil.h"

namespace {
const QString kSecaoOpcoesGuia = QStringLiteral("Parametros");
struct OpcaoGuia {
  const char* chave;
  const char* descricao;
};
const OpcaoGuia kOpcoesGuia[] = {
    {"PorCom", "% Comissão (Padrão)|% Comissão (Padrão)|n"},
    {"PorComChe", "% Comissão (Cheque/Cartão)|% Comissão (Cheque/Cartão)|n"},
    {"PorComDin", "% Comissão (Dinheiro)|% Comissão (Dinheiro)|n"},
};

QString ValorOpcaoGuia(const TPerfil& ini, const char* chave) {
  return ini.ReadString(kSecaoOpcoesGuia, QLatin1String(chave), QStringLiteral("0")).trimmed();
}

const QString kColunasVendaGuia = QStringLiteral(
    "select distinct pedsai.cod, coalesce(pedsai.numficgui, ''), coalesce(cliente.raz, ''), pedsai.dat, "
    "pedsai.porcomgui, coalesce(pedsai.codgui, 0), coalesce(pedsai.comguipag, 0), coalesce(guia.gui, ''), "
    "coalesce(guia.numgui, ''), pedsai.datpagcomgui, pedsai.codcat, guia.codcengui");

const QString kConsultaPagamentosGuia = kColunasVendaGuia + QStringLiteral(
    ", coalesce(chrec.vlr, 0), coalesce(parrec.vlrpag, 0), coalesce(parrec.codforpag, 0), coalesce(chrec.ch, ''), "
    "chrec.datpre, coalesce(parrec.cod, 0) from pedsai left join receber on receber.codped = pedsai.cod "
    "left join parrec on parrec.codrec = receber.cod left join chxrec on chxrec.codparrec = parrec.cod "
    "left join chrec on chrec.cod = chxrec.codchrec left join cliente on cliente.cod = pedsai.codcli "
    "left join guia on guia.cod = pedsai.codgui ");

// The instalments of a sale in their own order, so that "the first" of two
// alike is always the same one.
QList<PagamentoGuia> LerPagamentos(const QString& where, const QVariantList& valores) {
  const ResultadoPg r = ExecutarMeu(
      kConsultaPagamentosGuia + where +
          QStringLiteral(" order by pedsai.cod, coalesce(guia.gui, ''), coalesce(guia.numgui, ''), pedsai.dat, "
                         "coalesce(cliente.raz, ''), coalesce(chrec.ch, ''), coalesce(parrec.cod, 0)"),
      valores);
  QList<PagamentoGuia> lista;
  for (int i = 0; i < r.Linhas(); ++i) {
    PagamentoGuia p;
    p.CodPedSai = InteiroEm(r, i, 0);
    p.NumFicGui = TextoEm(r, i, 1).trimmed();
    p.Raz = TextoEm(r, i, 2).trimmed();
    p.Dat = QDate::fromString(TextoEm(r, i, 3), Qt::ISODate);
    if (!TextoEm(r, i, 4).isEmpty()) p.PorComGui = DecimalEm(r, i, 4);
    p.CodGui = InteiroEm(r, i, 5);
    p.ComGuiPag = InteiroEm(r, i, 6);
    p.Gui = TextoEm(r, i, 7).trimmed();
    p.NumGui = TextoEm(r, i, 8).trimmed();
    p.ValChe = DecimalEm(r, i, 12);
    p.ValPag = DecimalEm(r, i, 13);
    p.CodForPag = InteiroEm(r, i, 14);
    p.Ch = TextoEm(r, i, 15).trimmed();
    p.DatPre = QDate::fromString(TextoEm(r, i, 16), Qt::ISODate);
    lista << p;
  }
  return lista;
}

QString ChequeDoPagamento(const PagamentoGuia& p) {
  if (p.CodForPag == 1) return p.Ch;
  if (p.CodForPag == 2 || p.CodForPag == 3) return QStringLiteral("DinCai");
  return QString();
}

EntradaGuia IdentificacaoGuia(const PagamentoGuia& p) {
  EntradaGuia e;
  e.CodGui = p.CodGui, e.NumGui = p.NumGui, e.Gui = p.Gui;
  e.CodPedSai = p.CodPedSai, e.NumFicGui = p.NumFicGui, e.Raz = p.Raz;
  e.ComGuiPag = p.ComGuiPag;
  return e;
}

void ChequeDaEntrada(EntradaGuia& e, const PagamentoGuia& p) {
  e.Cheque = ChequeDoPagamento(p);
  if (p.CodForPag == 1) e.DatPre = p.DatPre;
}

Decimal PercentualDaForma(const PagamentoGuia& p, const OpcoesComissaoGuia& o) {
  const Decimal forma = p.CodForPag == 1 ? o.PorComChe : o.PorComDin;
  return forma == Decimal() ? o.PorCom : forma;
}
}  // namespace

QString ArquivoOpcoesComissaoGuia() { return ResolverCaminho(QStringLiteral("\\ini\\ComGui.cfg")); }

bool OpcoesComissaoGuiaExistem() { return QFile::exists(ArquivoOpcoesComissaoGuia()); }

OpcoesComissaoGuia LerOpcoesComissaoGuiaTolerante() {
  const TPerfil ini(ArquivoOpcoesComissaoGuia());
  const auto ler = [&](const char* c) { return Decimal::Ler(ValorOpcaoGuia(ini, c)).value_or(Decimal()); };
  return {ler("PorCom"), ler("PorComChe"), ler("PorComDin")};
}

OpcoesComissaoGuia LerOpcoesComissaoGuiaEstrita() {
  const TPerfil ini(ArquivoOpcoesComissaoGuia());
  Decimal v[3];
  for (int i = 0; i < 3; ++i) {
    const QString texto = ValorOpcaoGuia(ini, kOpcoesGuia[i].chave);
    // Thousands separators are refused here, as the plain number reader does.
    const std::optional<Decimal> d = texto.contains(u'.') ? std::nullopt : Decimal::Ler(texto);
    if (!d)
      throw EConvertError(QStringLiteral("'%1' não é um valor numérico válido").arg(texto), texto, ValorEsperado::Real);
    v[i] = *d;
  }
  return {v[0], v[1], v[2]};
}

void CompletarOpcoesComissaoGuia() {
  TPerfil ini(ArquivoOpcoesComissaoGuia());
  ini.IniciarLote();
  for (const OpcaoGuia& o : kOpcoesGuia) {
    const QString chave = QLatin1String(o.chave);
    const bool faltava = !ini.ValueExists(kSecaoOpcoesGuia, chave);
    if (faltava) ini.WriteString(kSecaoOpcoesGuia, chave, QString());
    if (faltava || chave == QLatin1String("PorCom"))
      ini.WriteString(QStringLiteral("Descricoes"), chave, QString::fromUtf8(o.descricao));
  }
  ini.ConcluirLote();
}

// Every value typed is bound, never spliced.
QList<int> VendasGuia(const FiltroGuia& f) {
  QVariantList v;
  QStringList c{QStringLiteral("pedsai.conrec = 1"), QStringLiteral("pedsai.codgui > 0")};
  const auto bind = [&](const QVariant& x) {
    v << x;
    return QStringLiteral("$%1").arg(v.size());
  };
  if (f.situacao == SituacaoGuia::Paga) c << QStringLiteral("coalesce(pedsai.comguipag, 0) = 1");
  if (f.situacao == SituacaoGuia::APagar) c << QStringLiteral("coalesce(pedsai.comguipag, 0) <> 1");
  if (f.fim.isValid()) c << QStringLiteral("pedsai.dat <= %1").arg(bind(f.fim)) << QStringLiteral("pedsai.dat >= %1").arg(bind(f.inicio));
  if (f.pagFim.isValid())
    c << QStringLiteral("pedsai.datpagcomgui <= %1").arg(bind(f.pagFim))
      << QStringLiteral("pedsai.datpagcomgui >= %1").arg(bind(f.pagIni));
  if (f.guia) c << QStringLiteral("pedsai.codgui = %1").arg(bind(f.guia));
  if (!f.ficha.isEmpty()) c << QStringLiteral("pedsai.numficgui = %1").arg(bind(f.ficha));
  if (f.central) c << QStringLiteral("guia.codcengui = %1").arg(bind(f.central));
  if (f.categoria) c << QStringLiteral("pedsai.codcat = %1").arg(bind(f.categoria));
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select pedsai.cod, min(coalesce(guia.gui, '')), min(coalesce(guia.numgui, '')) from pedsai "
                     "left join guia on guia.cod = pedsai.codgui where ") +
          c.join(QStringLiteral(" and ")) + QStringLiteral(" group by pedsai.cod order by pedsai.cod"),
      v);
  QList<int> vendas;
  for (int i = 0; i < r.Linhas(); ++i) vendas << InteiroEm(r, i, 0);
  return vendas;
}

QList<PagamentoGuia> PagamentosDaVenda(int venda) {
  return LerPagamentos(QStringLiteral("where pedsai.cod = $1"), {venda});
}

QList<PagamentoGuia> PagamentosDaFicha(const QString& ficha) {
  return LerPagamentos(QStringLiteral("where pedsai.numficgui = $1"), {ficha});
}

QStringList FichasPendentesGuia(const QDate& ini, const QDate& fim, int categoria) {
  QVariantList v{ini, fim};
  QString extra;
  if (categoria) {
    v << categoria;
    extra = QStringLiteral(" and pedsai.codcat = $3");
  }
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select pedsai.numficgui, min(coalesce(guia.gui, '')) g from pedsai "
                     "left join receber on receber.codped = pedsai.cod left join parrec on parrec.codrec = receber.cod "
                     "left join chxrec on chxrec.codparrec = parrec.cod left join chrec on chrec.cod = chxrec.codchrec "
                     "left join guia on guia.cod = pedsai.codgui where pedsai.numficgui is not null and "
                     "coalesce(pedsai.comguipag, 0) = 0 and chrec.datpre between $1 and $2") +
          extra + QStringLiteral(" group by pedsai.numficgui order by g, pedsai.numficgui"),
      v);
  QStringList fichas;
  for (int i = 0; i < r.Linhas(); ++i) fichas << TextoEm(r, i, 0);
  return fichas;
}

void AdicionarEntradaGuia(QList<EntradaGuia>& lista, const PagamentoGuia& p, const OpcoesComissaoGuia& o,
                          OrigemEntradaGuia origem) {
  const QString cheque = ChequeDoPagamento(p);
  const bool repeteCheque = std::any_of(lista.cbegin(), lista.cend(), [&](const EntradaGuia& e) {
    return e.NumFicGui == p.NumFicGui && e.Cheque == cheque;
  });
  const bool repeteVenda =
      std::any_of(lista.cbegin(), lista.cend(), [&](const EntradaGuia& e) { return e.CodPedSai == p.CodPedSai; });
  if (repeteCheque && repeteVenda) return;
  EntradaGuia e = IdentificacaoGuia(p);
  if (repeteCheque) {
    e.parcial = true;
    lista << e;
    return;
  }
  const bool temValor = p.CodForPag >= 1 && p.CodForPag <= 3;
  const Decimal percentualForma = PercentualDaForma(p, o);
  e.Valor = !temValor ? Decimal() : p.CodForPag == 1 ? p.ValChe : p.ValPag;
  e.Dat = p.Dat;
  if (p.PorComGui) {
    e.Percentual = *p.PorComGui;
    e.Comissao = e.Valor * *p.PorComGui / Decimal(100);
  } else {
    e.Percentual = o.PorCom;
    e.Comissao = e.Valor * (origem == OrigemEntradaGuia::Filtro ? percentualForma : o.PorCom) / Decimal(100);
  }
  if (!temValor) e.Comissao = Decimal();
  e.Comissao = e.Comissao.Arredondar(2);
  ChequeDaEntrada(e, p);
  lista << e;
}

void AdicionarPendenteGuia(QList<EntradaGuia>& lista, const PagamentoGuia& p, const OpcoesComissaoGuia& o) {
  if (p.ComGuiPag != 0) return;
  const QString cheque = ChequeDoPagamento(p);
  if (std::any_of(lista.cbegin(), lista.cend(),
                  [&](const EntradaGuia& e) { return e.NumFicGui == p.NumFicGui && e.Cheque == cheque; }))
    return;
  EntradaGuia e = IdentificacaoGuia(p);
  e.Valor = p.ValChe;
  e.Dat = p.Dat;
  e.Percentual = p.PorComGui.value_or(o.PorCom);
  e.Comissao = (e.Valor * e.Percentual / Decimal(100)).Arredondar(2);
  ChequeDaEntrada(e, p);
  lista << e;
}

QList<TotalGuia> TotaisGuia(const QList<EntradaGuia>& lista) {
  QList<TotalGuia> totais;
  for (const EntradaGuia& e : lista) {
    if (!e.marcada) continue;
    auto t = std::find_if(totais.begin(), totais.end(), [&](const TotalGuia& x) { return x.NumGui == e.NumGui; });
    if (t == totais.end()) {
      totais << TotalGuia{e.NumGui, e.Gui, {}, {}};
      t = totais.end() - 1;
    }
    t->Valor += e.Valor;
    t->Comissao += e.Comissao;
  }
  return totais;
}

ResultadoBaixaGuia BaixarComissaoGuia(const QList<QPair<int, int>>& vendas, int situacao, const QDate& data,
                                      const Decimal& porCom, int& faltando) {
  TransacaoGuarda transacao;
  for (const auto& [venda, lida] : vendas) {
    // Only while the state is the one the list read: a commission settled
    // at another workstation since is not settled again under other terms.
    const ResultadoPg r = ExecutarMeu(
        QStringLiteral("update pedsai set comguipag = $1, porcomgui = coalesce(porcomgui, $2::numeric), "
                       "datpagcomgui = $3 where cod = $4 and coalesce(comguipag, 0) = $5"),
        {situacao, porCom.TextoSimples(), data, venda, lida});
    if (r.Afetadas() == 0) {
      faltando = venda;
      // The guard rolls back.
      return ExecutarMeu(QStringLiteral("select 1 from pedsai where cod = $1"), {venda}).Linhas() == 0
                 ? ResultadoBaixaGuia::VendaFaltando
                 : ResultadoBaixaGuia::VendaAlterada;
    }
  }
  transacao.Confirmar();
  return ResultadoBaixaGuia::Concluida;
}
