object QFTB_15: TQFTB_15
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Family Tax Benefit'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 550
  VertScrollBar.Margin = 1
  OnShow = FormShow
  OnYesNoClick = UserYesNo
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 120
    Text.Strings = (
      '<S12;T1>Your dependants<.>'
      ''
      '<T1>Did you care for another child at any time between 1 July 2000'
      'and 30 June 2001?<.>')
  end
  object TaxEditAllDependants: TTaxEdit
    Left = 8
    Top = 330
    Width = 40
    Height = 21
    Tag = 1273
    Visible = False
    TabOrder = 0
  end
end
