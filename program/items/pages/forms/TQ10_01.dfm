object Q10_01: TQ10_01
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = '12 - Income - Partnerships and Trusts'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 0
  VertScrollBar.Margin = 1
  OnShow = FormShow
  OnYesNoClick = UserYesNo
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 290
    Text.Strings = (
      '<S12;T1>Item 12 - Partnerships and trusts<.>'
      ''
      'For 2000-2001 did any of the following apply to you:'
      ''
      '  - you received income, or made a loss, as a partner in a partnership,'
      '  - you received, or were entitled to, income from a trust,'
      '  - you received a share of credits from a partnership or a trust, or'
      '  - you had an interest in a trust that made a primary production loss?')
  end
  object Image1: TImage
    Tag = 933
    Left = 60
    Top = 313
    Width = 36
    Height = 37
    Cursor = crHandPoint
    OnClick = Image1Click
  end
  object TextLbl2: TTextLbl
    Left = 100
    Top = 323
    Width = 358
    Height = 20
    Cursor = crHandPoint
    Text.Strings = (
      'For <T1>important information<.>, click on <T1>Stop Sign<.>')
    OnClick = Image1Click
  end
end
