object QPSI_09: TQPSI_09
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = '13 - Income - Personal Services Income'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 478
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object BodyLbl: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 80
    Text.Strings = (
      '<T1>Based on your answers to the personal services income (PSI)'
      'conditions you are excluded from the new PSI rules and no further'
      'information is required for this item.<.>')
  end
end
