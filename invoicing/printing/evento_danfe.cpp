#include "invoicing/printing/evento_danfe.h"

#include <QPainter>
#include <algorithm>
#include <initializer_list>
#include <tuple>

#include "invoicing/printing/folha_danfe.h"
#include "nfe/model/enumerados_nfe.h"
#include "nfe/model/nfe_documento.h"
#include "nfe/services/evento_nfe.h"
#include "reports/engine/codigo_barras.h"

namespace {

QString MomentoEventoDanfe(const QDateTime& d) {
  return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")) : QString();
}

QString AmbienteEventoDanfe(TnfTipoAmbiente a) {
  return a == TnfTipoAmbiente::taProducao ? QStringLiteral("1 - PRODUÇÃO") : QStringLiteral("2 - HOMOLOGAÇÃO");
}

// A row of boxes of the given widths (fractions of the whole), labels and
// values; the y below it.
double LinhaCaixasEvento(FolhaDanfe& f, const LayoutEventoDanfe& l, double y,
                         std::initializer_list<std::tuple<double, QString, QString>> caixas, double altura = 8) {
  double x = l.x0;
  for (const auto& [fracao, rotulo, valor] : caixas) {
    const double w = l.largura * fracao;
    f.Caixa(QRectF(x, y, w, altura), rotulo, valor, Qt::AlignLeft, 26);
    x += w;
  }
  return y + altura;
}

// A labelled box holding a long text wrapped over as many lines as it needs.
double CaixaTextoEvento(FolhaDanfe& f, const LayoutEventoDanfe& l, double y, const QString& rotulo,
                        const QString& texto, int decimos) {
  const QFont fonte = FolhaDanfe::Fonte(decimos);
  const double altura = std::max(10.0, f.AlturaTexto(l.largura - 1.2, texto, fonte) + 4.5);
  f.Retangulo(QRectF(l.x0, y, l.largura, altura));
  f.Texto(QRectF(l.x0 + 0.6, y + 0.3, l.largura - 1.2, 2.2), rotulo, FolhaDanfe::Fonte(15));
  f.Texto(QRectF(l.x0 + 0.6, y + 3, l.largura - 1.2, altura - 3), texto, fonte);
  return y + altura;
}

double CabecalhoEvento(FolhaDanfe& f, const TInfEvento& ev, const LayoutEventoDanfe& l, double y) {
  f.Retangulo(QRectF(l.x0, y, l.largura, 16));
  f.Texto(QRectF(l.x0, y + 1.5, l.largura, 7), TInfEvento::DescricaoTipoEvento(ev.tpEvento),
          FolhaDanfe::Fonte(50, true), Qt::AlignHCenter | Qt::AlignTop);
  f.Texto(QRectF(l.x0 + 2, y + 9, l.largura - 4, 6),
          QStringLiteral("Representação impressa de um evento registrado pela autoridade fiscal. A sua validade "
                         "se confirma pela consulta da chave de acesso no portal da NF-e."),
          FolhaDanfe::Fonte(20), Qt::AlignHCenter | Qt::AlignTop);
  return y + 18;
}

// The document the event refers to: what its key tells, and the parties
// when the document is loaded.
double BlocoDocumentoEvento(FolhaDanfe& f, const QString& chave, const TNFe* nfe, const LayoutEventoDanfe& l,
                            double y) {
  f.Titulo(l.x0, y, QStringLiteral("NOTA FISCAL ELETRÔNICA"));
  y += 3.2;
  f.Retangulo(QRectF(l.x0, y, l.largura, 20));
  f.Texto(QRectF(l.x0 + 0.6, y + 0.3, 60, 2.2), QStringLiteral("CHAVE DE ACESSO"), FolhaDanfe::Fonte(15));
  f.Texto(QRectF(l.x0, y + 3, l.largura, 4), ChaveEmGrupos(chave), FolhaDanfe::Fonte(32, true), Qt::AlignHCenter);
  const double largBarras = std::min(l.largura - 20, 110.0);
  if (chave.size() == 44)
    DesenharCode128(f.Pintor(), f.Dots(QRectF(l.x0 + (l.largura - largBarras) / 2, y + 8, largBarras, 11)), chave);
  y += 20;
  y = LinhaCaixasEvento(f, l, y,
                        {{0.15, QStringLiteral("MODELO"), chave.mid(20, 2)},
                         {0.15, QStringLiteral("SÉRIE"), chave.mid(22, 3)},
                         {0.30, QStringLiteral("NÚMERO"), chave.mid(25, 9)},
                         {0.40, QStringLiteral("DATA DE EMISSÃO"),
                          nfe ? nfe->Ide.dEmi.toString(QStringLiteral("dd/MM/yyyy")) : QString()}});
  y = LinhaCaixasEvento(f, l, y,
                        {{0.70, QStringLiteral("EMITENTE"), nfe ? nfe->Emit.xNome : QString()},
                         {0.30, QStringLiteral("CNPJ/CPF"), FormatarCnpjCpf(nfe ? nfe->Emit.CNPJCPF : chave.mid(6, 14))}});
  if (!nfe) return y + 2;
  y = LinhaCaixasEvento(f, l, y,
                        {{0.70, QStringLiteral("DESTINATÁRIO"), nfe->Dest.xNome},
                         {0.30, QStringLiteral("CNPJ/CPF"), FormatarCnpjCpf(nfe->Dest.CNPJCPF)}});
  return y + 2;
}

double BlocoRegistroEvento(FolhaDanfe& f, const TInfEventoCollectionItem& item, const LayoutEventoDanfe& l, double y) {
  const TInfEvento& ev = item.InfEvento;
  const TRetInfEvento& ret = item.RetInfEvento;
  f.Titulo(l.x0, y, QStringLiteral("EVENTO"));
  y += 3.2;
  y = LinhaCaixasEvento(f, l, y,
                        {{0.12, QStringLiteral("ÓRGÃO"), QString::number(ev.cOrgao())},
                         {0.22, QStringLiteral("AMBIENTE"), AmbienteEventoDanfe(ev.tpAmb)},
                         {0.26, QStringLiteral("DATA E HORA DO EVENTO"), MomentoEventoDanfe(ev.dhEvento)},
                         {0.14, QStringLiteral("TIPO DO EVENTO"), ev.TipoEvento()},
                         {0.13, QStringLiteral("SEQUÊNCIA"), QString::number(ev.nSeqEvento)},
                         {0.13, QStringLiteral("VERSÃO"), ev.versaoEvento}});
  y = LinhaCaixasEvento(f, l, y,
                        {{0.40, QStringLiteral("STATUS"),
                          ret.cStat ? QString::number(ret.cStat) + QStringLiteral(" - ") + ret.xMotivo : QString()},
                         {0.30, QStringLiteral("PROTOCOLO"), ret.nProt},
                         {0.30, QStringLiteral("DATA E HORA DO REGISTRO"), MomentoEventoDanfe(ret.dhRegEvento)}});
  return y + 2;
}

// What the event says: the correction and its condition of use, or the
// reason of a cancellation.
double BlocoDetalheEvento(FolhaDanfe& f, const TInfEvento& ev, const LayoutEventoDanfe& l, double y) {
  const TDetEvento& det = ev.detEvento;
  if (ev.tpEvento == TnfTpEvento::teCCe) {
    y = CaixaTextoEvento(f, l, y, QStringLiteral("CORREÇÃO"), det.xCorrecao, 30) + 2;
    return CaixaTextoEvento(f, l, y, QStringLiteral("CONDIÇÕES DE USO"), det.xCondUso(), 22) + 2;
  }
  if (!det.nProt.isEmpty())
    y = LinhaCaixasEvento(f, l, y, {{1.0, QStringLiteral("PROTOCOLO DE AUTORIZAÇÃO DA NOTA"), det.nProt}}) + 2;
  if (!det.xJust.isEmpty()) y = CaixaTextoEvento(f, l, y, QStringLiteral("JUSTIFICATIVA"), det.xJust, 30) + 2;
  return y;
}

void MarcaHomologacaoEvento(FolhaDanfe& f, const TInfEvento& ev, const LayoutEventoDanfe& l) {
  if (ev.tpAmb != TnfTipoAmbiente::taHomologacao) return;
  QPainter& p = f.Pintor();
  p.save();
  p.setPen(QColor(150, 150, 150));
  f.Texto(QRectF(l.x0, l.fim - 40, l.largura, 12), QStringLiteral("HOMOLOGAÇÃO - SEM VALOR FISCAL"),
          FolhaDanfe::Fonte(45, true), Qt::AlignHCenter | Qt::AlignVCenter);
  p.restore();
}

}  // namespace

void DesenharEventoNFe(FolhaDanfe& f, const TInfEventoCollectionItem& evento, const TNFe* nfe,
                       const LayoutEventoDanfe& l) {
  const TInfEvento& ev = evento.InfEvento;
  double y = CabecalhoEvento(f, ev, l, l.y0);
  y = BlocoDocumentoEvento(f, ev.chNFe, nfe, l, y);
  y = BlocoRegistroEvento(f, evento, l, y);
  BlocoDetalheEvento(f, ev, l, y);
  MarcaHomologacaoEvento(f, ev, l);
  if (!l.sistema.isEmpty())
    f.Texto(QRectF(l.x0, l.fim - 3, l.largura, 3), l.sistema, FolhaDanfe::Fonte(15), Qt::AlignRight | Qt::AlignBottom);
}

QString NomePdfEvento(const TInfEventoCollectionItem& evento) {
  const TInfEvento& ev = evento.InfEvento;
  QString id;
  for (QChar c : ev.id)
    if (c.isDigit()) id += c;
  if (id.isEmpty())
    id = ev.TipoEvento() + ev.chNFe + QStringLiteral("%1").arg(ev.nSeqEvento, 2, 10, QLatin1Char('0'));
  return id + QStringLiteral("-procEventoNFe.pdf");
}
