object QFTB_05a: TQFTB_05a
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
    Height = 150
    Text.Strings = (
      '<S12;T1>Your spouse<.>'
      ''
      '<T1>Did you have a spouse at any time from 1 July 2000 to'
      '30 June 2001?<.>'
      ''
      'A spouse is your husband or wife, or a person of the opposite sex'
      'who lived with you in a marriage-like relationship.')
  end
  object TaxEditAnswer: TTaxEdit
    Left = 8
    Top = 330
    Width = 40
    Height = 21
    Tag = 1269
    Visible = False
    TabOrder = 0
  end
end
