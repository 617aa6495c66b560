#include "invoicing/printing/danfce_conteudo.h"

#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <algorithm>

#include "invoicing/printing/danfe_nfe_blocos.h"
#include "invoicing/printing/folha_danfe.h"
#include "invoicing/printing/relatorio_danfe.h"
#include "nfe/model/enumerados.h"
#include "nfe/model/nfe_documento.h"
#include "reports/engine/codigo_barras.h"

namespace {
// Writes the lines one below the other, starting a new sheet when one ends.
class CursorDanfce {
public:
  CursorDanfce(FolhaDanfe& f, const LayoutDanfce& l, const std::function<void()>& novaPagina)
      : f_(f), l_(l), novaPagina_(novaPagina), y_(l.y0) {
    const int base = l.rolo == 58 ? 19 : l.rolo == 80 ? 23 : 28;
    normal_ = base;
    pequena_ = base - 4;
  }
  double Y() const { return y_; }
  void Garantir(double altura) {
    if (y_ + altura <= l_.fim || y_ == l_.y0) return;
    novaPagina_();
    y_ = l_.y0;
  }
  void Linha(const QString& texto, int alinhamento = Qt::AlignHCenter, bool negrito = false, bool pequena = false) {
    const QFont fonte = FolhaDanfe::Fonte(pequena ? pequena_ : normal_, negrito);
    const double h = f_.AlturaTexto(l_.largura, texto, fonte) + 0.3;
    Garantir(h);
    f_.Texto(QRectF(l_.x0, y_, l_.largura, h), texto, fonte, alinhamento);
    y_ += h;
  }
  // A text on the left and a value on the right of the same line.
  void Par(const QString& esquerda, const QString& direita, bool negrito = false) {
    const QFont fonte = FolhaDanfe::Fonte(normal_, negrito);
    const double we = l_.largura * 0.55, wd = l_.largura - we;
    const double h = std::max(f_.AlturaTexto(we, esquerda, fonte), f_.AlturaTexto(wd, direita, fonte)) + 0.3;
    Garantir(h);
    f_.Texto(QRectF(l_.x0, y_, we, h), esquerda, fonte, Qt::AlignLeft);
    f_.Texto(QRectF(l_.x0 + we, y_, wd, h), direita, fonte, Qt::AlignRight);
    y_ += h;
  }
  void Separador() {
    Garantir(1.5);
    f_.Linha(l_.x0, y_ + 0.7, l_.x0 + l_.largura, y_ + 0.7);
    y_ += 1.5;
  }
  void QrCode(const QString& dados) {
    const double lado = l_.rolo == 58 ? 30 : l_.rolo == 80 ? 35 : 40;
    Garantir(lado + 2);
    DesenharQrCode(f_.Pintor(), f_.Dots(QRectF(l_.x0 + (l_.largura - lado) / 2, y_ + 1, lado, lado)), dados);
    y_ += lado + 2;
  }
  void Imagem(const QString& arquivo) {
    const QImage img(arquivo);
    if (img.isNull()) return;
    const double alt = 12, larg = std::min(l_.largura, alt * img.width() / std::max(1, img.height()));
    Garantir(alt + 1);
    f_.Pintor().drawImage(f_.Dots(QRectF(l_.x0 + (l_.largura - larg) / 2, y_, larg, alt)), img);
    y_ += alt + 1;
  }

private:
  FolhaDanfe& f_;
  const LayoutDanfce& l_;
  const std::function<void()>& novaPagina_;
  double y_;
  int normal_, pequena_;
};

QString DataHoraDanfce(const QDateTime& d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")) : QString(); }

void EmitenteDanfce(CursorDanfce& c, const TNFe& nfe, const LayoutDanfce& l) {
  if (QFileInfo::exists(l.logo)) c.Imagem(l.logo);
  if (l.nomeFantasia && !nfe.Emit.xFant.isEmpty()) c.Linha(nfe.Emit.xFant, Qt::AlignHCenter, true);
  c.Linha(nfe.Emit.xNome, Qt::AlignHCenter, !l.nomeFantasia || nfe.Emit.xFant.isEmpty());
  c.Linha(QStringLiteral("CNPJ: ") + FormatarCnpjCpf(nfe.Emit.CNPJCPF) + QStringLiteral("  IE: ") + nfe.Emit.IE,
          Qt::AlignHCenter, false, true);
  const TenderEmit& e = nfe.Emit.EnderEmit;
  c.Linha(e.xLgr + QStringLiteral(", ") + e.nro + QStringLiteral(" - ") + e.xBairro + QStringLiteral(" - ") + e.xMun +
              QStringLiteral(" - ") + e.UF,
          Qt::AlignHCenter, false, true);
  c.Separador();
  c.Linha(QStringLiteral("Documento Auxiliar da Nota Fiscal de Consumidor Eletrônica"), Qt::AlignHCenter, true);
  c.Separador();
}

void ItensDanfce(CursorDanfce& c, const TNFe& nfe, const LayoutDanfce& l) {
  if (!l.itens) return;
  c.Linha(QStringLiteral("Código  Descrição  Qtde  UN  Vl Unit  Vl Total"), Qt::AlignLeft, true, true);
  for (const TDetCollectionItem& d : nfe.Det) {
    const TProd& p = d.Prod;
    c.Linha(p.cProd + u' ' + p.xProd, Qt::AlignLeft, false, true);
    c.Linha(ValorDanfe(p.qCom.ParaDouble(), l.casasQuantidade) + u' ' + p.uCom + QStringLiteral(" x ") +
                ValorDanfe(p.vUnCom, l.casasValor) + QStringLiteral(" = ") + p.vProd.Formatar(2),
            Qt::AlignRight, false, true);
    if (l.descontoItem && p.vDesc > Decimal())
      c.Linha(QStringLiteral("Desconto no item -") + p.vDesc.Formatar(2), Qt::AlignRight, false, true);
    if (l.descontoItem && p.vOutro > Decimal())
      c.Linha(QStringLiteral("Acréscimo no item +") + p.vOutro.Formatar(2), Qt::AlignRight, false, true);
  }
  c.Separador();
}

void TotaisDanfce(CursorDanfce& c, const TNFe& nfe) {
  const TICMSTot& t = nfe.Total.ICMSTot;
  c.Par(QStringLiteral("Qtde. total de itens"), QString::number(nfe.Det.Count()));
  c.Par(QStringLiteral("Valor total R$"), t.vProd.Formatar(2));
  if (t.vDesc > Decimal()) c.Par(QStringLiteral("Desconto R$"), t.vDesc.Formatar(2));
  if (t.vFrete + t.vSeg + t.vOutro > Decimal())
    c.Par(QStringLiteral("Acréscimos R$"), (t.vFrete + t.vSeg + t.vOutro).Formatar(2));
  c.Par(QStringLiteral("Valor a Pagar R$"), t.vNF.Formatar(2), true);
  c.Par(QStringLiteral("FORMA DE PAGAMENTO"), QStringLiteral("VALOR PAGO R$"), true);
  for (const TpagCollectionItem& p : nfe.pag) c.Par(FormaPagamentoToDescricao(p.tPag), p.vPag.Formatar(2));
  if (nfe.pag.vTroco > Decimal()) c.Par(QStringLiteral("Troco R$"), nfe.pag.vTroco.Formatar(2));
  c.Separador();
}

void ConsultaDanfce(CursorDanfce& c, const TNFe& nfe) {
  c.Linha(QStringLiteral("Consulte pela Chave de Acesso em"), Qt::AlignHCenter, true, true);
  c.Linha(nfe.infNFeSupl.urlChave, Qt::AlignHCenter, false, true);
  c.Linha(ChaveEmGrupos(ChaveDocumento(nfe)), Qt::AlignHCenter, false, true);
  c.Separador();
  const TDest& d = nfe.Dest;
  if (d.CNPJCPF.isEmpty() && d.idEstrangeiro.isEmpty()) {
    c.Linha(QStringLiteral("CONSUMIDOR NÃO IDENTIFICADO"), Qt::AlignHCenter, true, true);
  } else {
    const QString doc = d.CNPJCPF.isEmpty() ? QStringLiteral("Id. Estrangeiro ") + d.idEstrangeiro
                        : d.CNPJCPF.size() == 14 ? QStringLiteral("CNPJ ") + FormatarCnpjCpf(d.CNPJCPF)
                                                 : QStringLiteral("CPF ") + FormatarCnpjCpf(d.CNPJCPF);
    c.Linha(QStringLiteral("CONSUMIDOR - ") + doc + (d.xNome.isEmpty() ? QString() : u' ' + d.xNome), Qt::AlignHCenter,
            true, true);
    const TenderDest& e = d.EnderDest;
    if (!e.xLgr.isEmpty())
      c.Linha(e.xLgr + QStringLiteral(", ") + e.nro + QStringLiteral(" - ") + e.xBairro + QStringLiteral(" - ") +
                  e.xMun + QStringLiteral(" - ") + e.UF,
              Qt::AlignHCenter, false, true);
  }
  c.Separador();
}

void IdentificacaoDanfce(CursorDanfce& c, const TNFe& nfe) {
  c.Linha(QStringLiteral("NFC-e nº %1 Série %2 %3")
              .arg(nfe.Ide.nNF, 9, 10, QLatin1Char('0'))
              .arg(nfe.Ide.serie, 3, 10, QLatin1Char('0'))
              .arg(DataHoraDanfce(nfe.Ide.dEmi)),
          Qt::AlignHCenter, true, true);
  if (!nfe.procNFe.nProt.isEmpty()) {
    c.Linha(QStringLiteral("Protocolo de autorização: ") + nfe.procNFe.nProt, Qt::AlignHCenter, false, true);
    c.Linha(QStringLiteral("Data de autorização: ") + DataHoraDanfce(nfe.procNFe.dhRecbto), Qt::AlignHCenter, false,
            true);
  }
  if (nfe.Ide.tpAmb == TnfTipoAmbiente::taHomologacao)
    c.Linha(QStringLiteral("EMITIDA EM AMBIENTE DE HOMOLOGAÇÃO - SEM VALOR FISCAL"), Qt::AlignHCenter, true);
  if (nfe.Ide.tpEmis != TnfTipoEmissao::teNormal) {
    c.Linha(QStringLiteral("EMITIDA EM CONTINGÊNCIA"), Qt::AlignHCenter, true);
    if (nfe.procNFe.nProt.isEmpty()) c.Linha(QStringLiteral("Pendente de autorização"), Qt::AlignHCenter, true, true);
  }
}
}  // namespace

double DesenharDanfce(FolhaDanfe& f, const TNFe& nfe, const LayoutDanfce& l, const std::function<void()>& novaPagina) {
  CursorDanfce c(f, l, novaPagina);
  EmitenteDanfce(c, nfe, l);
  ItensDanfce(c, nfe, l);
  TotaisDanfce(c, nfe);
  ConsultaDanfce(c, nfe);
  IdentificacaoDanfce(c, nfe);
  c.Linha(QStringLiteral("Consulta via leitor de QR Code"), Qt::AlignHCenter, false, true);
  c.QrCode(nfe.infNFeSupl.qrCode);
  if (!nfe.InfAdic.infCpl.isEmpty()) c.Linha(nfe.InfAdic.infCpl, Qt::AlignLeft, false, true);
  if (!l.sistema.isEmpty()) c.Linha(l.sistema, Qt::AlignRight, false, true);
  return c.Y();
}
