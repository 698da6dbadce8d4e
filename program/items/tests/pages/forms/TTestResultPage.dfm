object TestResultPage: TTestResultPage
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Did you receive a test payment?'
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 4252
  OnShow = FormShow
  OnYesNoClick = UserYesNo
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 40
    Text.Strings = (
      'No deletes the item; only when it is deleted does the page set'
      'the item''s default. The next section follows in either case.')
  end
end
