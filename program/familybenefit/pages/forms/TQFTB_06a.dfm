object QFTB_06a: TQFTB_06a
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Family Tax Benefit'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 506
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
      '<S12;T1>Your spouses<.>'
      ''
      '<T1>Did you have another spouse at any time from 1 July 2000 to'
      '30 June 2001?<.>')
  end
  object TaxEditAllSpouse: TTaxEdit
    Left = 8
    Top = 330
    Width = 40
    Height = 21
    Tag = 1271
    Visible = False
    TabOrder = 0
  end
end
