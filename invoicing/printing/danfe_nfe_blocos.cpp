#include "invoicing/printing/danfe_nfe_blocos.h"

#include <QImage>
#include <QLocale>
#include <QPainter>

#include "invoicing/printing/folha_danfe.h"
#include "invoicing/printing/relatorio_danfe.h"
#include "nfe/model/enumerados_nfe.h"
#include "nfe/model/nfe_documento.h"
#include "reports/engine/codigo_barras.h"

namespace {
QString DataDanfe(const QDateTime& d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString(); }
QString HoraDanfe(const QDateTime& d) { return d.isValid() ? d.toString(QStringLiteral("HH:mm:ss")) : QString(); }
QString NumeroNotaDanfe(int n) {
  const QString s = QStringLiteral("%1").arg(n, 9, 10, QLatin1Char('0'));
  return s.left(3) + u'.' + s.mid(3, 3) + u'.' + s.mid(6);
}
QString SerieDanfe(int s) { return QStringLiteral("%1").arg(s, 3, 10, QLatin1Char('0')); }
QString D(const Decimal& v) { return v.Formatar(2); }

QString EnderecoEmitente(const TEmit& e) {
  const TenderEmit& a = e.EnderEmit;
  QString t = a.xLgr + QStringLiteral(", ") + a.nro;
  if (!a.xCpl.isEmpty()) t += QStringLiteral(" - ") + a.xCpl;
  t += QStringLiteral("\n") + a.xBairro + QStringLiteral(" - ") + QStringLiteral("%1").arg(a.CEP, 8, 10, QLatin1Char('0'));
  t += QStringLiteral("\n") + a.xMun + QStringLiteral(" - ") + a.UF;
  if (!a.fone.isEmpty()) t += QStringLiteral(" Fone: ") + a.fone;
  return t;
}
}  // namespace

QString ValorDanfe(double v, int casas) {
  return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(v, 'f', casas);
}

double BlocoCanhoto(FolhaDanfe& f, const TNFe& nfe, const LayoutDanfeNFe& l, double y) {
  const double x = l.x0, w = l.largura, wNum = 36;
  QString recebemos = QStringLiteral("RECEBEMOS DE ") + nfe.Emit.xNome +
                      QStringLiteral(" OS PRODUTOS E/OU SERVIÇOS CONSTANTES DA NOTA FISCAL ELETRÔNICA INDICADA AO LADO");
  if (l.resumoCanhoto)
    recebemos += QStringLiteral(". EMISSÃO: ") + DataDanfe(nfe.Ide.dEmi) + QStringLiteral(" DEST. / REM.: ") +
                 nfe.Dest.xNome + QStringLiteral(" VALOR TOTAL: R$ ") + D(nfe.Total.ICMSTot.vNF);
  f.Retangulo(QRectF(x, y, w - wNum, 7));
  f.Texto(QRectF(x + 0.6, y + 0.4, w - wNum - 1.2, 6.4), recebemos, FolhaDanfe::Fonte(17));
  f.Caixa(QRectF(x, y + 7, 40, 8), QStringLiteral("DATA DE RECEBIMENTO"), {});
  f.Caixa(QRectF(x + 40, y + 7, w - wNum - 40, 8), QStringLiteral("IDENTIFICAÇÃO E ASSINATURA DO RECEBEDOR"), {});
  f.Retangulo(QRectF(x + w - wNum, y, wNum, 15));
  f.Texto(QRectF(x + w - wNum, y + 1, wNum, 13),
          QStringLiteral("NF-e\nNº ") + NumeroNotaDanfe(nfe.Ide.nNF) + QStringLiteral("\nSÉRIE ") + SerieDanfe(nfe.Ide.serie),
          FolhaDanfe::Fonte(28, true), Qt::AlignHCenter | Qt::AlignVCenter);
  QPen tracejado = f.Pintor().pen();
  tracejado.setStyle(Qt::DashLine);
  f.Pintor().save();
  f.Pintor().setPen(tracejado);
  f.Linha(x, y + 16.5, x + w, y + 16.5);
  f.Pintor().restore();
  return y + 18;
}

double BlocoIdentificacao(FolhaDanfe& f, const TNFe& nfe, const LayoutDanfeNFe& l, double y, int folha,
                          int folhas) {
  const double x = l.x0, w = l.largura, h = 32;
  const double wEmit = w * 0.40, wDanfe = 33, wChave = w - wEmit - wDanfe;
  // Issuer.
  f.Retangulo(QRectF(x, y, wEmit, h));
  double yTexto = y + 1, xTexto = x + 1, wTexto = wEmit - 2;
  if (!l.logo.isEmpty()) {
    const QImage logo(l.logo);
    if (!logo.isNull()) {
      const double alt = l.alturaLogo > 0 ? std::min(l.alturaLogo / 5.0, 14.0) : 12.0;
      const QRectF area = l.logoEmCima ? QRectF(x + 1, y + 1, wEmit - 2, alt) : QRectF(x + 1, y + 1, 22, alt);
      f.Pintor().drawImage(f.Dots(area), logo);
      if (l.logoEmCima) yTexto += alt + 0.5;
      else xTexto += 23, wTexto -= 23;
    }
  }
  f.Texto(QRectF(xTexto, yTexto, wTexto, 8), nfe.Emit.xNome, FolhaDanfe::Fonte(30, true), Qt::AlignHCenter);
  f.Texto(QRectF(xTexto, yTexto + 8, wTexto, h - (yTexto - y) - 9), EnderecoEmitente(nfe.Emit), FolhaDanfe::Fonte(20),
          Qt::AlignHCenter);
  // DANFE title, entry/exit, number, series, sheet.
  const double xd = x + wEmit;
  f.Retangulo(QRectF(xd, y, wDanfe, h));
  f.Texto(QRectF(xd, y + 1, wDanfe, 5), QStringLiteral("DANFE"), FolhaDanfe::Fonte(40, true), Qt::AlignHCenter);
  f.Texto(QRectF(xd + 1, y + 6, wDanfe - 2, 6), QStringLiteral("Documento Auxiliar da Nota Fiscal Eletrônica"),
          FolhaDanfe::Fonte(18), Qt::AlignHCenter);
  f.Texto(QRectF(xd + 2, y + 12.5, 20, 6), QStringLiteral("0 - ENTRADA\n1 - SAÍDA"), FolhaDanfe::Fonte(18));
  f.Caixa(QRectF(xd + 22, y + 12.5, 7, 5.5), {}, nfe.Ide.tpNF == TnfTipoNFe::tnSaida ? QStringLiteral("1") : QStringLiteral("0"),
          Qt::AlignHCenter, 30, true);
  f.Texto(QRectF(xd + 1, y + 19, wDanfe - 2, 12),
          QStringLiteral("Nº ") + NumeroNotaDanfe(nfe.Ide.nNF) + QStringLiteral("\nSÉRIE ") + SerieDanfe(nfe.Ide.serie) +
              QStringLiteral("\nFOLHA %1/%2").arg(folha).arg(folhas),
          FolhaDanfe::Fonte(24, true), Qt::AlignHCenter);
  // Barcode and key.
  const double xc = xd + wDanfe;
  const QString chave = ChaveDocumento(nfe);
  f.Retangulo(QRectF(xc, y, wChave, 13));
  // Quiet zones of at least ten modules on both sides.
  const double largBarras = std::min(wChave - 14, 85.0);
  DesenharCode128(f.Pintor(), f.Dots(QRectF(xc + (wChave - largBarras) / 2, y + 1.5, largBarras, 10)), chave);
  f.Caixa(QRectF(xc, y + 13, wChave, 7), QStringLiteral("CHAVE DE ACESSO"), ChaveEmGrupos(chave), Qt::AlignHCenter, 24,
          true);
  f.Retangulo(QRectF(xc, y + 20, wChave, 12));
  f.Texto(QRectF(xc + 1, y + 21, wChave - 2, 10),
          QStringLiteral("Consulta de autenticidade no portal nacional da NF-e www.nfe.fazenda.gov.br/portal ou no "
                         "site da Sefaz Autorizadora"),
          FolhaDanfe::Fonte(20), Qt::AlignHCenter | Qt::AlignVCenter);
  y += h;
  // Nature of the operation and protocol.
  const TProcNFe& proc = nfe.procNFe;
  const QString protocolo = proc.nProt.isEmpty() ? QString()
                                                 : proc.nProt + QStringLiteral(" - ") + DataDanfe(proc.dhRecbto) +
                                                       u' ' + HoraDanfe(proc.dhRecbto);
  f.Caixa(QRectF(x, y, wEmit + wDanfe, 7), QStringLiteral("NATUREZA DA OPERAÇÃO"), nfe.Ide.natOp);
  f.Caixa(QRectF(xc, y, wChave, 7), QStringLiteral("PROTOCOLO DE AUTORIZAÇÃO DE USO"), protocolo, Qt::AlignHCenter, 24,
          true);
  y += 7;
  const double t = w / 3;
  f.Caixa(QRectF(x, y, t, 7), QStringLiteral("INSCRIÇÃO ESTADUAL"), nfe.Emit.IE);
  f.Caixa(QRectF(x + t, y, t, 7), QStringLiteral("INSCRIÇÃO ESTADUAL DO SUBST. TRIBUT."), nfe.Emit.IEST);
  f.Caixa(QRectF(x + 2 * t, y, w - 2 * t, 7), QStringLiteral("CNPJ"), FormatarCnpjCpf(nfe.Emit.CNPJCPF));
  return y + 8;
}

double BlocoDestinatario(FolhaDanfe& f, const TNFe& nfe, const LayoutDanfeNFe& l, double y) {
  const double x = l.x0, w = l.largura, wData = 28;
  const TDest& d = nfe.Dest;
  f.Titulo(x, y, QStringLiteral("DESTINATÁRIO / REMETENTE"));
  y += 3;
  const double wDoc = 38, wNome = w - wDoc - wData;
  f.Caixa(QRectF(x, y, wNome, 7), QStringLiteral("NOME / RAZÃO SOCIAL"), d.xNome);
  f.Caixa(QRectF(x + wNome, y, wDoc, 7), QStringLiteral("CNPJ / CPF"), FormatarCnpjCpf(d.CNPJCPF));
  f.Caixa(QRectF(x + w - wData, y, wData, 7), QStringLiteral("DATA DA EMISSÃO"), DataDanfe(nfe.Ide.dEmi),
          Qt::AlignHCenter);
  y += 7;
  const TenderDest& e = d.EnderDest;
  const double wBairro = 45, wCep = 22, wEnd = w - wBairro - wCep - wData;
  f.Caixa(QRectF(x, y, wEnd, 7), QStringLiteral("ENDEREÇO"), e.xLgr + QStringLiteral(", ") + e.nro + (e.xCpl.isEmpty() ? QString() : u' ' + e.xCpl));
  f.Caixa(QRectF(x + wEnd, y, wBairro, 7), QStringLiteral("BAIRRO / DISTRITO"), e.xBairro);
  f.Caixa(QRectF(x + wEnd + wBairro, y, wCep, 7), QStringLiteral("CEP"),
          e.CEP ? QStringLiteral("%1").arg(e.CEP, 8, 10, QLatin1Char('0')) : QString());
  f.Caixa(QRectF(x + w - wData, y, wData, 7), QStringLiteral("DATA DA SAÍDA/ENTRADA"), DataDanfe(nfe.Ide.dSaiEnt),
          Qt::AlignHCenter);
  y += 7;
  const double wFone = 35, wUf = 10, wIe = 40, wMun = w - wFone - wUf - wIe - wData;
  f.Caixa(QRectF(x, y, wMun, 7), QStringLiteral("MUNICÍPIO"), e.xMun);
  f.Caixa(QRectF(x + wMun, y, wFone, 7), QStringLiteral("FONE / FAX"), e.fone);
  f.Caixa(QRectF(x + wMun + wFone, y, wUf, 7), QStringLiteral("UF"), e.UF, Qt::AlignHCenter);
  f.Caixa(QRectF(x + wMun + wFone + wUf, y, wIe, 7), QStringLiteral("INSCRIÇÃO ESTADUAL"), d.IE);
  f.Caixa(QRectF(x + w - wData, y, wData, 7), QStringLiteral("HORA DA SAÍDA/ENTRADA"), HoraDanfe(nfe.Ide.hSaiEnt),
          Qt::AlignHCenter);
  return y + 8;
}

double BlocoFatura(FolhaDanfe& f, const TNFe& nfe, const LayoutDanfeNFe& l, double y) {
  const TCobr& c = nfe.Cobr;
  if (c.Dup.Count() == 0 && c.Fat.nFat.isEmpty()) return y;
  f.Titulo(l.x0, y, QStringLiteral("FATURA / DUPLICATAS"));
  y += 3;
  const double wDup = 31;
  const int porLinha = std::max(1, static_cast<int>(l.largura / wDup));
  const int linhas = std::max(1, (c.Dup.Count() + porLinha - 1) / porLinha);
  f.Retangulo(QRectF(l.x0, y, l.largura, linhas * 8.0));
  for (int i = 0; i < c.Dup.Count(); ++i) {
    const TDupCollectionItem& d = c.Dup.Items(i);
    const QRectF r(l.x0 + (i % porLinha) * wDup + 0.5, y + (i / porLinha) * 8.0 + 0.3, wDup - 1, 7.4);
    f.Texto(r, QStringLiteral("Núm.: ") + d.nDup + QStringLiteral("\nVenc.: ") + DataDanfe(d.dVenc) +
                   QStringLiteral("\nValor: ") + D(d.vDup),
            FolhaDanfe::Fonte(17));
  }
  if (c.Dup.Count() == 0)
    f.Texto(QRectF(l.x0 + 0.5, y + 0.5, l.largura - 1, 7),
            QStringLiteral("Fatura: ") + c.Fat.nFat + QStringLiteral("  Valor original: ") + D(c.Fat.vOrig) +
                QStringLiteral("  Desconto: ") + D(c.Fat.vDesc) + QStringLiteral("  Valor líquido: ") + D(c.Fat.vLiq),
            FolhaDanfe::Fonte(20));
  return y + linhas * 8.0 + 1;
}

double BlocoImposto(FolhaDanfe& f, const TNFe& nfe, const LayoutDanfeNFe& l, double y) {
  const TICMSTot& t = nfe.Total.ICMSTot;
  f.Titulo(l.x0, y, QStringLiteral("CÁLCULO DO IMPOSTO"));
  y += 3;
  const struct {
    const char* rotulo;
    Decimal valor;
  } linha1[] = {{"BASE DE CÁLC. DO ICMS", t.vBC}, {"VALOR DO ICMS", t.vICMS}, {"BASE DE CÁLC. ICMS S.T.", t.vBCST},
                {"VALOR DO ICMS SUBST.", t.vST}, {"V. IMP. IMPORTAÇÃO", t.vII}, {"V. TOTAL PRODUTOS", t.vProd}},
    linha2[] = {{"VALOR DO FRETE", t.vFrete}, {"VALOR DO SEGURO", t.vSeg},   {"DESCONTO", t.vDesc},
                {"OUTRAS DESPESAS", t.vOutro}, {"VALOR TOTAL IPI", t.vIPI}, {"V. TOTAL DA NOTA", t.vNF}};
  const double w = l.largura / 6;
  for (int i = 0; i < 6; ++i) {
    f.Caixa(QRectF(l.x0 + i * w, y, w, 7), QString::fromUtf8(linha1[i].rotulo), D(linha1[i].valor), Qt::AlignRight);
    f.Caixa(QRectF(l.x0 + i * w, y + 7, w, 7), QString::fromUtf8(linha2[i].rotulo), D(linha2[i].valor), Qt::AlignRight,
            24, i == 5);
  }
  return y + 15;
}

double BlocoTransporte(FolhaDanfe& f, const TNFe& nfe, const LayoutDanfeNFe& l, double y) {
  const TTransp& tr = nfe.Transp;
  const double x = l.x0, w = l.largura;
  f.Titulo(x, y, QStringLiteral("TRANSPORTADOR / VOLUMES TRANSPORTADOS"));
  y += 3;
  const double wFrete = 32, wAntt = 22, wPlaca = 22, wUf = 10, wCnpj = 36, wNome = w - wFrete - wAntt - wPlaca - wUf - wCnpj;
  f.Caixa(QRectF(x, y, wNome, 7), QStringLiteral("NOME / RAZÃO SOCIAL"), tr.Transporta.xNome);
  f.Caixa(QRectF(x + wNome, y, wFrete, 7), QStringLiteral("FRETE POR CONTA"),
          ModalidadeFreteToDescricao(tr.modFrete, TnfVersaoDF::ve400), Qt::AlignLeft, 18);
  f.Caixa(QRectF(x + wNome + wFrete, y, wAntt, 7), QStringLiteral("CÓDIGO ANTT"), tr.veicTransp.RNTC);
  f.Caixa(QRectF(x + wNome + wFrete + wAntt, y, wPlaca, 7), QStringLiteral("PLACA DO VEÍCULO"), tr.veicTransp.placa);
  f.Caixa(QRectF(x + w - wCnpj - wUf, y, wUf, 7), QStringLiteral("UF"), tr.veicTransp.UF, Qt::AlignHCenter);
  f.Caixa(QRectF(x + w - wCnpj, y, wCnpj, 7), QStringLiteral("CNPJ / CPF"), FormatarCnpjCpf(tr.Transporta.CNPJCPF));
  y += 7;
  const double wIe = 36, wMun = 50, wEnd = w - wMun - wUf - wIe;
  f.Caixa(QRectF(x, y, wEnd, 7), QStringLiteral("ENDEREÇO"), tr.Transporta.xEnder);
  f.Caixa(QRectF(x + wEnd, y, wMun, 7), QStringLiteral("MUNICÍPIO"), tr.Transporta.xMun);
  f.Caixa(QRectF(x + wEnd + wMun, y, wUf, 7), QStringLiteral("UF"), tr.Transporta.UF, Qt::AlignHCenter);
  f.Caixa(QRectF(x + w - wIe, y, wIe, 7), QStringLiteral("INSCRIÇÃO ESTADUAL"), tr.Transporta.IE);
  y += 7;
  int qVol = 0;
  double pesoB = 0, pesoL = 0;
  QString esp, marca, nVol;
  for (const TVolCollectionItem& v : tr.Vol) {
    qVol += v.qVol;
    pesoB += v.pesoB.ParaDouble();
    pesoL += v.pesoL.ParaDouble();
    if (esp.isEmpty()) esp = v.esp, marca = v.marca, nVol = v.nVol;
  }
  const double c = w / 6;
  f.Caixa(QRectF(x, y, c, 7), QStringLiteral("QUANTIDADE"), tr.Vol.Count() ? QString::number(qVol) : QString(),
          Qt::AlignRight);
  f.Caixa(QRectF(x + c, y, c, 7), QStringLiteral("ESPÉCIE"), esp);
  f.Caixa(QRectF(x + 2 * c, y, c, 7), QStringLiteral("MARCA"), marca);
  f.Caixa(QRectF(x + 3 * c, y, c, 7), QStringLiteral("NUMERAÇÃO"), nVol);
  f.Caixa(QRectF(x + 4 * c, y, c, 7), QStringLiteral("PESO BRUTO"), tr.Vol.Count() ? ValorDanfe(pesoB, 3) : QString(),
          Qt::AlignRight);
  f.Caixa(QRectF(x + 5 * c, y, w - 5 * c, 7), QStringLiteral("PESO LÍQUIDO"),
          tr.Vol.Count() ? ValorDanfe(pesoL, 3) : QString(), Qt::AlignRight);
  return y + 8;
}

double AlturaDadosAdicionais() { return 33; }

void BlocoDadosAdicionais(FolhaDanfe& f, const TNFe& nfe, const LayoutDanfeNFe& l, double y) {
  f.Titulo(l.x0, y, QStringLiteral("DADOS ADICIONAIS"));
  y += 3;
  const double wFisco = l.largura * 0.35, h = AlturaDadosAdicionais() - 7;
  QString info = nfe.InfAdic.infCpl;
  if (!nfe.InfAdic.infAdFisco.isEmpty()) info = nfe.InfAdic.infAdFisco + QStringLiteral("\n") + info;
  f.Caixa(QRectF(l.x0, y, l.largura - wFisco, h), QStringLiteral("INFORMAÇÕES COMPLEMENTARES"), info, Qt::AlignLeft, 19);
  f.Caixa(QRectF(l.x0 + l.largura - wFisco, y, wFisco, h), QStringLiteral("RESERVADO AO FISCO"), {});
  if (!l.sistema.isEmpty())
    f.Texto(QRectF(l.x0, y + h + 0.5, l.largura, 3), l.sistema, FolhaDanfe::Fonte(16), Qt::AlignRight);
}

void MarcasDanfe(FolhaDanfe& f, const TNFe& nfe, const LayoutDanfeNFe& l) {
  QStringList textos;
  if (nfe.Ide.tpAmb == TnfTipoAmbiente::taHomologacao)
    textos << QStringLiteral("NF-e EMITIDA EM AMBIENTE DE HOMOLOGAÇÃO - SEM VALOR FISCAL");
  if (nfe.Ide.tpEmis != TnfTipoEmissao::teNormal && nfe.procNFe.nProt.isEmpty())
    textos << QStringLiteral("DANFE EM CONTINGÊNCIA, IMPRESSO EM DECORRÊNCIA DE PROBLEMAS TÉCNICOS");
  if (textos.isEmpty()) return;
  QPainter& p = f.Pintor();
  p.save();
  p.setPen(QColor(150, 150, 150));
  f.Texto(QRectF(l.x0, (l.y0 + l.fim) / 2 - 10, l.largura, 20), textos.join(u'\n'), FolhaDanfe::Fonte(45, true),
          Qt::AlignHCenter | Qt::AlignVCenter);
  p.restore();
}
