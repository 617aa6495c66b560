#include "inventory/labels/streams/itens_etiqueta.h"

#include "foundation/erros.h"
#include "foundation/texto/numeros.h"

namespace {
using T = TipoRegistroEtiqueta;

CampoEtiqueta Texto(const char* nome, const QString& valor) { return {QString::fromLatin1(nome), valor, T::Texto}; }
CampoEtiqueta Barras(const QString& valor) { return {QStringLiteral("CodigoBarra"), valor, T::Barras}; }
QList<CampoEtiqueta> FixosEtiqueta() { return {Texto("Tex", {}), Texto("Tex1", {}), Texto("Tex2", {})}; }
}  // namespace

QStringList SepararLinhaEtiqueta(const QString& linha, int quantos) {
  QString limpa = linha;
  limpa.remove(QLatin1Char('"')).remove(QLatin1Char('\''));
  QStringList f = limpa.split(QLatin1Char('\t'));
  while (f.size() < quantos) f.append(QString());
  return f.mid(0, quantos);
}

QString OrigemCodigoBarra(const QString& campo, int tipo, const QStringList& f) {
  if (campo == QLatin1String("codean")) return tipo == 0 ? f.value(16) : QString();
  if (campo == QLatin1String("codbar")) return tipo == 0 ? f.value(2) : tipo == 1 ? f.value(5) : QString();
  return tipo == 1 ? QString() : f.value(0);
}

int InteiroObrigatorioEtiqueta(const QString& origem) {
  int valor = 0;
  if (!LerInteiro(origem, valor))
    throw EConvertError(QLatin1Char('\'') + origem + QStringLiteral("' não é um valor inteiro válido"), origem,
                        ValorEsperado::Inteiro);
  return valor;
}

QList<CampoEtiqueta> CamposProdutoEtiqueta(const QStringList& f, const QString& codigoBarra,
                                           const ConsultaProdutoEtiqueta& consulta, bool producao) {
  QList<CampoEtiqueta> c = {Barras(codigoBarra), Texto("CodBar", f[2]), Texto("mer", f[3]), Texto("uni", f[4]),
                            Texto("CodPad", f[12]), Texto("PadMer", f[13]), Texto("CodTam", f[14]),
                            Texto("ValVen", f[5]), Texto("Mar", f[15])};
  c += FixosEtiqueta();
  c += {Texto("Tam", f[17]), Texto("Pad", f[18]), Texto("DesFor", f[19]), Texto("Tab1", consulta.Tab1),
        Texto("Tab2", consulta.Tab2), Texto("ValPro1", consulta.ValPro1), Texto("CodSecMer", consulta.CodSecMer),
        Texto("SecMer", f[7]), Texto("CodSubSec", f[8]), Texto("SubSecMer", f[9]), Texto("CodColMer", f[10]),
        Texto("ColMer", f[11])};
  if (producao)
    c += {{QStringLiteral("CodPro"), QStringLiteral("C") + f.value(20), T::Producao}, Texto("NumOrdPro", f.value(21))};
  return c;
}

QList<CampoEtiqueta> CamposEtapaEtiqueta(const QStringList& f, const QString& codigoBarra, bool antiga) {
  // Where each value sits in the line: the current order, or the older one
  // (no sub-section and collection fields, colour and size after the section).
  struct Posicoes { int CodPad, PadMer, CodTam, Mar, CodSubSec, SubSecMer, CodColMer, ColMer, CodOpePro, OpePro,
                    TemOpe, TemDetOpe; };
  const Posicoes p = antiga ? Posicoes{11, 12, 13, 14, -1, -1, -1, -1, 15, 16, 17, 18}
                            : Posicoes{15, 16, 17, 18, 11, 12, 13, 14, 19, 20, 21, 22};
  QList<CampoEtiqueta> c = {Barras(codigoBarra), Texto("CodBar", f[5]), Texto("Mer", f[6]), Texto("Uni", f[7]),
                            Texto("CodPad", f.value(p.CodPad)), Texto("PadMer", f.value(p.PadMer)),
                            Texto("CodTam", f.value(p.CodTam)), Texto("ValVen", f[8]), Texto("Mar", f.value(p.Mar))};
  c += FixosEtiqueta();
  c += {Texto("Tam", {}), Texto("Pad", {}), Texto("CodSecMer", {}), Texto("SecMer", f[10]),
        Texto("CodSubSec", f.value(p.CodSubSec)), Texto("SubSecMer", f.value(p.SubSecMer)),
        Texto("CodColMer", f.value(p.CodColMer)), Texto("ColMer", f.value(p.ColMer)), Texto("CodPedPro", f[0]),
        Texto("CodOpePro", f.value(p.CodOpePro)), Texto("OpePro", f.value(p.OpePro)),
        Texto("TemOpe", f.value(p.TemOpe)), Texto("CodDetEta", f[3]), Texto("DetEta", f[4]),
        Texto("TemDetOpe", f.value(p.TemDetOpe))};
  return c;
}

QList<CampoEtiqueta> CamposFuncionarioEtiqueta(const QStringList& f, const QString& codigoBarra) {
  return {Barras(codigoBarra), Texto("Cod", codigoBarra), Texto("CodFun", f[1]), Texto("Fun", f[2])};
}
