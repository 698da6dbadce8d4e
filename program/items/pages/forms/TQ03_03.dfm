object Q03_03: TQ03_03
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Salary and Wages'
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
    Height = 120
    Text.Strings = (
      '<S12;T1>Items 1 and 3 - Salary or wages and lump sums<.>'
      ''
      'Did you receive any payments of salary, wages, commissions or bonuses,'
      'including part-time and casual income, from which tax was withheld?')
  end
  object Image1: TImage
    Tag = 930
    Left = 60
    Top = 313
    Width = 36
    Height = 37
    Cursor = crHandPoint
    OnClick = Image1Click
  end
  object TextLbl2: TTextLbl
    Left = 105
    Top = 323
    Width = 353
    Height = 20
    Cursor = crHandPoint
    Text.Strings = (
      'For <T1>important information<.>, click on <T1>Stop Sign<.>')
    OnClick = Image1Click
  end
end
