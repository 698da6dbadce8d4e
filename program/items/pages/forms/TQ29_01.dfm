object Q29_01: TQ29_01
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'D6 - Deductions - Interest and Dividends'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 61
  OnShow = FormShow
  OnYesNoClick = UserYesNo
  PixelsPerInch = 96
  TextHeight = 13
  object QuestionLbl: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 180
    Text.Strings = (
      '<T1>Did you have any expenses that you can claim as deductions against<.>'
      '<T1>assessable interest and dividend income, such as:<.>'
      ''
      'Financial Institutions Duty (FID), government duty tax or debits tax'
      'on the accounts that earned the interest or received the dividends;'
      'account keeping fees;'
      'management fees; or'
      'interest on money borrowed to buy shares?'
      ''
      'Click the stop sign for important information.')
  end
  object Image1: TImage
    Tag = 939
    Left = 8
    Top = 200
    Width = 36
    Height = 37
    Cursor = crHandPoint
    OnClick = Image1Click
  end
end
