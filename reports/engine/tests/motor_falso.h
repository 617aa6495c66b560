#pragma once
// A report run for the tests of direct text printing: the settings, the
// layout file and the drawing surface the test chooses; what the printing
// asks of the run is counted.
#include <QFont>
#include <QPainter>
#include <QRect>
#include <memory>
#include <vector>

#include "foundation/ini/ini.h"
#include "reports/engine/configuracao_rel.h"
#include "reports/engine/impressao_direta.h"
#include "reports/engine/saidas.h"

class CamposFalsos : public CamposTextoDireto {
public:
  struct Aplicado {
    QString campo;
    int tamanho, coluna, altura;
  };
  void AbreIni(TIni&, int tamanhoFonte, int colunas, bool configurar) override {
    abertoCom = {tamanhoFonte, colunas, configurar ? 1 : 0};
  }
  void LerCon(const QString& campo) override { lidos.push_back(campo); }
  void ConForCon(const QString& campo, const QString&, TFieldType) override { condicionais.push_back(campo); }
  void aplicarTamCamPosCol(const QString& campo, int tamanho, int coluna, int altura) override {
    aplicados.push_back({campo, tamanho, coluna, altura});
  }
  bool UsaForCon() const override { return usaForCon; }
  QFont Fonte() const override { return fonte; }
  QColor CorFonte() const override { return Qt::black; }
  QColor CorFundo() const override { return fundo; }
  int AlturaLinha() const override { return alturaLinha; }

  std::vector<int> abertoCom;
  std::vector<QString> lidos, condicionais;
  std::vector<Aplicado> aplicados;
  bool usaForCon = false;
  QFont fonte{QStringLiteral("Courier New"), 8};
  QColor fundo{Qt::white};
  int alturaLinha = 15;
};

class MotorFalso : public MotorImpressaoDireta {
public:
  MotorFalso() : layout(QStringLiteral("\\ini\\RelTeste.ini")) {}

  bool Visualizando() const override { return visualizando; }
  bool ModoTexto() const override { return cfg.Matricial || cfg.Arquivo; }
  bool PdfProprio() const override { return pdf; }
  bool Paisagem() const override { return cfg.Paisagem; }
  float EscalaY() const override { return 1; }
  bool ConfigurarLayout() const override { return configurar; }
  bool EnvioEmail() const override { return email; }
  const ConfiguracaoRel& Config() const override { return cfg; }
  TIni& Layout() override { return layout; }
  QPainter* Pintor() override { return saida ? &saida->Pintor() : nullptr; }
  void NovaPaginaGrafica() override {
    ++novasPaginas;
    if (saida) saida->NovaPagina();
  }
  void SomarPagina() override { ++paginasSomadas; }
  void PrepararImpressaoDireta() override { ++preparacoes; }
  CamposTextoDireto& NovosCamposTexto() override { return campos; }
  void RotuloCampo(const QString& campo, const QString& texto, const QRect& onde, int pagina,
                   const QFont&, int) override {
    rotulos.push_back({campo, texto, onde, pagina});
  }

  struct Rotulo {
    QString campo, texto;
    QRect onde;
    int pagina;
  };
  ConfiguracaoRel cfg;
  TIni layout;
  bool visualizando = false, pdf = false, configurar = false, email = false;
  std::unique_ptr<SaidaGrafica> saida;   // the drawing surface, when drawn
  int novasPaginas = 0, paginasSomadas = 0, preparacoes = 0;
  CamposFalsos campos;
  std::vector<Rotulo> rotulos;
};
