object Q30_01: TQ30_01
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'D7 - Deductions - Gifts or Donations'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 62
  OnShow = FormShow
  OnYesNoClick = UserYesNo
  PixelsPerInch = 96
  TextHeight = 13
  object QuestionLbl: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 148
    Text.Strings = (
      '<T1>Did you make a gift or donation of $2 or more to:<.>'
      ''
      'an eligible organisation, such as an approved charity, school'
      'building fund or public fund;'
      'a registered political party; or'
      'an approved cultural bequest?'
      ''
      'Click the stop sign for important information.')
  end
  object Image1: TImage
    Tag = 242
    Left = 8
    Top = 168
    Width = 36
    Height = 37
    Cursor = crHandPoint
    OnClick = Image1Click
  end
end
